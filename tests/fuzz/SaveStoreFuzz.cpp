// The services' key-value save store ("VorSav"): any stored text loads, its variables read, and what it writes
// back loads again to the same text.
#include "persistence/ManagerSave.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshStore().SetString(ManagerSave::KEY_SAVE, fuzz::Text(data, size));
    ManagerSave::Unload();
    ManagerSave::Init();
    ManagerSave::GetString(ManagerSave::VAR_KESTREL_ID, ManagerSave::NO_KESTREL_ID);
    ManagerSave::GetInt(ManagerSave::VAR_KESTREL_TIMER, 0);
    ManagerSave::Kestrel20Reset();
    ManagerSave::Save();
    const std::string written = ManagerSave::PlayerVarsToSaveString();
    ManagerSave::Unload();
    ManagerSave::Init();
    if (ManagerSave::PlayerVarsToSaveString() != written)
        __builtin_trap();
    return 0;
}
