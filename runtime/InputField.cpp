/*
 * Runs a text field from selection to the end of the edit. OnSelect takes focus and starts the
 * backend's text input, Update feeds typing and keys into text_ while focused, and EndEdit gives
 * focus up and raises onEndEdit. The text is UTF-8, so the helpers at the top count, split and
 * delete whole code points instead of bytes. Refresh copies the state to the placeholder and the
 * text component.
 */
#include "runtime/InputField.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Input.h"
#include "runtime/Text.h"
#include "runtime/Time.h"

#include <cctype>
#include <cmath>

namespace rt {

namespace {
bool IsContinuation(unsigned char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a code point.
    return (c & 0xC0) == 0x80;
}

std::size_t CodePoints(const std::string& s)
{
    std::size_t n = 0;
    for (const char c : s) {
        n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    }
    return n;
}

// Drops trailing continuation bytes, then the lead byte: for a two-byte C3 A9 first A9 goes, then
// C3. Empty text stays empty.
void PopCodePoint(std::string& s)
{
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) {
        s.pop_back();
    }
    if (!s.empty()) {
        s.pop_back();
    }
}

// The typed text split into whole UTF-8 characters.
std::vector<std::string> Characters(const std::string& s)
{
    std::vector<std::string> out;
    for (const char c : s) {
        if (IsContinuation(static_cast<unsigned char>(c)) && !out.empty()) {
            out.back() += c;
        } else {
            out.emplace_back(1, c);
        }
    }
    return out;
}
} // namespace

void InputField::SetText(std::string text)
{
    text_ = std::move(text);
    Refresh();
}

void InputField::Start()
{
    if (!textComponent) {
        textComponent = gameObject->GetComponentInChildren<Text>();
    }
    Refresh();
}

void InputField::ActivateInputField()
{
    Engine::Current().Events().SetSelected(gameObject);
}

void InputField::DeactivateInputField()
{
    if (Engine::Current().Events().Selected() == gameObject) {
        Engine::Current().Events().SetSelected(nullptr);
    }
}

void InputField::OnSelect()
{
    if (focused_) {
        return;
    }
    focused_ = true;
    // Kept so that EndEdit(false) can put it back.
    before_ = text_;
    caretTime_ = 0;
    Engine::Current().GetBackend().StartTextInput();
    Refresh();
}

void InputField::OnDeselect()
{
    EndEdit(true);
}

void InputField::OnDisable()
{
    DeactivateInputField();
    EndEdit(true);
}

void InputField::EndEdit(bool keep)
{
    // Several ways of ending an edit can meet, as in OnDisable; only the first gets past this, so
    // onEndEdit is raised once per edit.
    if (!focused_) {
        return;
    }
    focused_ = false;
    if (!keep) {
        text_ = before_;
        onValueChanged.Invoke(text_);
    }
    Engine::Current().GetBackend().StopTextInput();
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& typed)
{
    bool changed = false;
    for (const std::string& ch : Characters(typed)) {
        // Checked again for each character, so a long input is cut at the limit.
        if (characterLimit > 0 && CodePoints(text_) >= static_cast<std::size_t>(characterLimit)) {
            break;
        }
        // The cctype functions need a non-negative value, which a plain char may not be.
        const unsigned char c = static_cast<unsigned char>(ch[0]);
        // A minus counts only as the first character: "-5" passes whole, "5-" becomes "5".
        if (contentType == ContentType::IntegerNumber && !(std::isdigit(c) || (c == '-' && text_.empty()))) {
            continue;
        }
        if (contentType == ContentType::Alphanumeric && !(ch.size() == 1 && std::isalnum(c))) {
            continue;
        }
        if (ch.size() == 1 && std::iscntrl(c)) {
            continue;
        }
        text_ += ch;
        changed = true;
    }
    // Raised once for the whole input, not per character.
    if (changed) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::Update()
{
    if (!focused_) {
        return;
    }
    if (!Input::InputString().empty()) {
        Type(Input::InputString());
        caretTime_ = 0;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        PopCodePoint(text_);
        onValueChanged.Invoke(text_);
        caretTime_ = 0;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        EndEdit(true);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        EndEdit(false);
        return;
    }
    caretTime_ += Time::UnscaledDeltaTime();
    Refresh();
}

void InputField::Refresh()
{
    if (GameObject* p = placeholder.Get()) {
        // Also hidden during an edit that is still empty.
        p->SetActive(text_.empty() && !focused_);
    }
    if (Text* t = textComponent.Get()) {
        // The caret shows in even half-second steps: 1.2 s / 0.5 gives 2, so it is on; 0.7 s gives
        // 1, off. It is added only to the displayed string, never to text_.
        const bool caretOn = focused_ && static_cast<int>(std::floor(caretTime_ / CARET_BLINK_SECONDS)) % 2 == 0;
        t->SetText(caretOn ? text_ + "|" : text_);
    }
}

} // namespace rt
