#pragma once

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/ISelectHandler.h"
#include "runtime/IDeselectHandler.h"
#include "runtime/Ref.h"

#include <string>

namespace rt {

class GameObject;
class Text;

// A one-line text field. A touch on it (it needs a touchable graphic) gives it the keyboard; typed text is
// appended, Backspace removes the last character, Return ends the edit, Escape ends it and puts back the text it
// had. While focused a caret blinks after the text.
class InputField : public Component, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric };
    static constexpr float CARET_BLINK_SECONDS = 0.5f;

    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<GameObject> placeholder;
    // Characters (not bytes); 0 is no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Sets the text as given (limits and content type apply only to typing) without raising onValueChanged.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Type(const std::string& typed);
    void Refresh();
    void EndEdit(bool keep);

    std::string text_;
    std::string before_;
    bool focused_ = false;
    float caretTime_ = 0;
};

} // namespace rt
