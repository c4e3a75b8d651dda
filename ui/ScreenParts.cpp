/*
 * Builds the scrolling screens out of runtime objects: ScrollWindow makes the window with its
 * panel, header, viewport and content, and the row makers then add children to that content. The
 * makers keep no state; what a screen needs later comes back as a pointer. Stacking is left to
 * layout components: rows state a preferred height, the column places them, and the fitter sizes
 * the content. The pictures at a row's right side take no raycasts, so that taps there reach the
 * button on the row itself.
 */
#include "ui/ScreenParts.h"

#include "runtime/Button.h"
#include "runtime/ContentSizeFitter.h"
#include "runtime/GameObject.h"
#include "runtime/HorizontalLayoutGroup.h"
#include "runtime/Image.h"
#include "runtime/LayoutElement.h"
#include "runtime/RectMask2D.h"
#include "runtime/ScrollRect.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "runtime/VerticalLayoutGroup.h"
#include "ui/ScreenFrame.h"
#include "ui/ScreenLook.h"
#include "ui/SwitchScript.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

#include <array>

using L = WindowLook;
using S = ScreenLook;

namespace {

// Zero alpha, so the viewport can carry an image component that hides nothing of the panel's
// picture.
constexpr rt::Color CLEAR{0, 0, 0, 0};

// An empty function adds no Button at all, so an object without an action stays a plain picture.
void ClickOn(rt::GameObject* object, std::function<void()> click) {
    if (click) {
        object->AddComponent<rt::Button>()->onClick.AddListener(std::move(click));
    }
}

} // namespace

// Anchor and pivot are the same relative point, so the offset runs from that point of the parent
// to the same point of the object. With anchor {1, 0.5} and offset {-36, 0} the object's right
// edge lies 36 units inside the parent's right edge, whatever the object's size.
rt::GameObject* ScreenParts::Anchored(const std::string& name, rt::GameObject* parent, rt::Vector2 anchor,
                                      rt::Vector2 offset, rt::Vector2 size) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    o->Transform().SetAnchors(anchor, anchor);
    o->Transform().SetPivot(anchor);
    o->Transform().SetSizeDelta(size);
    o->Transform().SetAnchoredPosition(offset);
    return o;
}

ScreenParts::ScrollScreen ScreenParts::ScrollWindow(const std::string& name, rt::GameObject* parent,
                                                    const std::string& title, std::function<void()> back,
                                                    float footerHeight, bool wide) {
    ScrollScreen s;
    s.window = WindowParts::Window(name, parent);
    // The panel is made in its portrait shape; the ScreenFrame added next changes the size and
    // picture once it has measured a landscape window.
    s.panel = WindowParts::Picture(name + " Panel", s.window, S::PORTRAIT_PICTURE, S::PORTRAIT_PANEL)->gameObject;
    s.frame = s.panel->AddComponent<ScreenFrame>();
    s.frame->portraitSize = S::PORTRAIT_PANEL;
    s.frame->landscapeSize = wide ? S::WIDE_PANEL : S::LANDSCAPE_PANEL;
    s.frame->portraitPicture = rt::Sprite::FromAsset(S::PORTRAIT_PICTURE, S::PORTRAIT_PANEL);
    s.frame->landscapePicture = rt::Sprite::FromAsset(wide ? S::WIDE_PICTURE : S::LANDSCAPE_PICTURE,
                                                      wide ? S::WIDE_PANEL : S::LANDSCAPE_PANEL);
    s.frame->margin = L::PANEL_MARGIN;

    rt::GameObject* header = Anchored("Header", s.panel, {0.5f, 1}, {0, 0}, {S::PORTRAIT_PANEL.x, S::HEADER_HEIGHT});
    // The icon's room is taken off twice, though there is an icon only at the left, so that the
    // title stays centred and still keeps clear of it in the portrait panel.
    s.title = WindowParts::Label("Title", header, title, L::TITLE_SIZE, L::TITLE_COLOR,
                                 {S::PORTRAIT_PANEL.x - 2 * (L::ICON_INSET + L::ICON_SIZE.x), S::HEADER_HEIGHT - 20},
                                 {}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    rt::GameObject* icon = Anchored(name + " Back", s.panel, {0, 1}, {L::ICON_INSET, -L::ICON_INSET}, L::ICON_SIZE);
    icon->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(L::BACK_PICTURE, L::ICON_SIZE));
    ClickOn(icon, std::move(back));

    s.viewport = WindowParts::Stretched("Viewport", s.panel);
    // The offsets run from the stretched edges, so the lower left one is positive and the upper
    // right one negative. A footer's height replaces the bottom inset: 170 with such a footer, 40
    // without.
    s.viewport->Transform().SetOffsetMin({S::BODY_INSET, footerHeight > 0 ? footerHeight : S::BODY_INSET});
    s.viewport->Transform().SetOffsetMax({-S::BODY_INSET, -(S::HEADER_HEIGHT + S::BODY_GAP)});
    s.viewport->AddComponent<rt::Image>()->SetColor(CLEAR);
    s.viewport->AddComponent<rt::RectMask2D>();
    auto* scroll = s.viewport->AddComponent<rt::ScrollRect>();

    s.content = rt::GameObject::Create("Content", s.viewport);
    if (wide) {
        // With anchors spanning the viewport, a size delta of zero means exactly the viewport's
        // width.
        s.content->Transform().SetAnchors({0, 1}, {1, 1});
        s.content->Transform().SetSizeDelta({0, 0});
    } else {
        // Both anchors sit at one point, so the size delta is an absolute width. In the 1120 wide
        // landscape panel the viewport is 1040 wide, which leaves (1040 - 880) / 2 = 80 units free
        // on each side.
        s.content->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        s.content->Transform().SetSizeDelta({S::CONTENT_WIDTH, 0});
        auto* column = s.content->AddComponent<rt::VerticalLayoutGroup>();
        column->spacing = S::ROW_SPACING;
        column->childControlWidth = true;
        column->childForceExpandWidth = true;
        column->childControlHeight = true;
        // Leaves 20 units under the last row, so that it does not end flush with the viewport when
        // scrolled fully down.
        column->padding.bottom = S::BODY_GAP;
    }
    // The pivot at the top makes the content grow downwards as rows are added, and the first row
    // keeps its place.
    s.content->Transform().SetPivot({0.5f, 1});
    s.content->AddComponent<rt::ContentSizeFitter>();
    scroll->content = s.content;
    scroll->viewport = s.viewport;

    // The footer is anchored along the panel's bottom edge, so its width follows the panel through
    // a change of shape. With no positive height the pointer stays null, and callers have to allow
    // for that.
    if (footerHeight > 0) {
        s.footer = rt::GameObject::Create("Footer", s.panel);
        s.footer->Transform().SetAnchors({0, 0}, {1, 0});
        s.footer->Transform().SetPivot({0.5f, 0});
        s.footer->Transform().SetSizeDelta({0, footerHeight});
        auto* row = s.footer->AddComponent<rt::HorizontalLayoutGroup>();
        row->spacing = L::BUTTON_SPACING;
        row->childAlignment = rt::TextAnchor::MiddleCenter;
    }
    return s;
}

rt::GameObject* ScreenParts::Section(rt::GameObject* content, const std::string& text) {
    rt::GameObject* section = rt::GameObject::Create("Section " + text, content);
    section->AddComponent<rt::LayoutElement>()->preferredHeight = S::SECTION_HEIGHT;
    rt::Text* label = WindowParts::Label("Label", section, text, S::SECTION_SIZE, L::TITLE_COLOR, {}, {},
                                         rt::TextAnchor::LowerLeft, rt::Font::Bold());
    // The label was made without a size and gets it here by being stretched over the section. Its
    // left offset of 36 / 2 = 18 puts the heading further out than the row labels, which start at
    // 36.
    label->transform->SetAnchors({0, 0}, {1, 1});
    label->transform->SetOffsetMin({S::ROW_INSET / 2, 10});
    label->transform->SetOffsetMax({0, 0});
    return section;
}

rt::GameObject* ScreenParts::Row(rt::GameObject* content, const std::string& name, float height, const char* picture,
                                 std::function<void()> click) {
    rt::GameObject* row = rt::GameObject::Create(name, content);
    // RowLabel reads this height back directly after the row is made, so it has to be set here and
    // not only as the layout element's preferred height.
    row->Transform().SetSizeDelta({S::CONTENT_WIDTH, height});
    row->AddComponent<rt::LayoutElement>()->preferredHeight = height;
    row->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(picture, {S::CONTENT_WIDTH, height}));
    ClickOn(row, std::move(click));
    return row;
}

rt::Text* ScreenParts::RowLabel(rt::GameObject* row, const std::string& text, const std::string& note, float width) {
    const float height = row->Transform().SizeDelta().y;
    if (width <= 0) {
        // Gives 880 - 72 - 150 - 36 = 622. The label then ends at 36 + 622 = 658, and a switch
        // begins at 880 - 36 - 150 = 694, which leaves a gap of 36.
        width = S::CONTENT_WIDTH - 2 * S::ROW_INSET - S::SWITCH_SIZE.x - S::ROW_INSET;
    }
    rt::GameObject* box = Anchored("LabelBox", row, {0, 0.5f}, {S::ROW_INSET, 0}, {width, height});
    // With a note the two share the row's height. In a row of 110 each gets 55; the label is
    // raised by 14 and the note lowered to -27.5 + 4 = -23.5. Without a note the label takes the
    // full height and stays centred.
    rt::Text* label = WindowParts::Label("Label", box, text, S::ROW_LABEL_SIZE, L::BODY_COLOR,
                                         {width, note.empty() ? height : height / 2}, {0, note.empty() ? 0.0f : 14.0f},
                                         rt::TextAnchor::MiddleLeft, rt::Font::Bold());
    if (!note.empty()) {
        WindowParts::Label("Note", box, note, S::ROW_NOTE_SIZE, L::SOFT_COLOR, {width, height / 2}, {0, -height / 4 + 4},
                           rt::TextAnchor::MiddleLeft);
    }
    return label;
}

SwitchScript* ScreenParts::SwitchRow(rt::GameObject* content, const std::string& name, const std::string& label,
                                     std::function<void()> click) {
    rt::GameObject* row = Row(content, name, S::ROW_HEIGHT, S::ROW_PICTURE, std::move(click));
    RowLabel(row, label);
    rt::GameObject* back = Anchored("Switch", row, {1, 0.5f}, {-S::ROW_INSET, 0}, S::SWITCH_SIZE);
    auto* backImage = back->AddComponent<rt::Image>();
    backImage->SetRaycastTarget(false);
    // The knob starts on the left, which agrees with the off state set at the end.
    rt::Image* knob = WindowParts::Picture("Knob", back, S::KNOB_PICTURE, S::KNOB_SIZE, {-S::KNOB_TRAVEL, 2});
    knob->SetRaycastTarget(false);
    auto* toggle = row->AddComponent<SwitchScript>();
    // Bind hands over the images and sprites before Init sets a state with them. The off state is
    // only a start: the owner calls Init again with the stored value, as SettingsScreen::SetUp
    // does for its switches.
    toggle->Bind(backImage, knob->gameObject, rt::Sprite::FromAsset(S::SWITCH_ON_PICTURE, S::SWITCH_SIZE),
                 rt::Sprite::FromAsset(S::SWITCH_OFF_PICTURE, S::SWITCH_SIZE));
    toggle->Init(false);
    return toggle;
}

rt::GameObject* ScreenParts::RadioRow(rt::GameObject* content, const std::string& name, const std::string& label,
                                      const std::string& note, std::function<void()> click) {
    rt::GameObject* row = Row(content, name, S::ROW_HEIGHT, S::ROW_PICTURE, std::move(click));
    RowLabel(row, label, note);
    // The extra 40 puts the marker's centre 36 + 40 + 36 = 112 units from the row's right edge, in
    // line with a switch, whose centre is at 36 + 75 = 111.
    rt::GameObject* chosen = Anchored("Chosen", row, {1, 0.5f}, {-S::ROW_INSET - 40, 0}, S::RADIO_SIZE);
    chosen->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(S::RADIO_ON_PICTURE, S::RADIO_SIZE));
    chosen->GetComponent<rt::Image>()->SetRaycastTarget(false);
    rt::Image* marker = WindowParts::Picture("Marker", chosen, S::RADIO_OFF_PICTURE, S::RADIO_SIZE);
    marker->SetRaycastTarget(false);
    // The chosen look below stays active for good; hiding the returned object uncovers it. Callers
    // therefore set the marker active for the options that are not chosen.
    return marker->gameObject;
}

rt::GameObject* ScreenParts::LinkRow(rt::GameObject* content, const std::string& name, const std::string& label,
                                     std::function<void()> click) {
    rt::GameObject* row = Row(content, name, S::ROW_HEIGHT, S::ROW_PICTURE, std::move(click));
    RowLabel(row, label);
    // The extra 52 brings the smaller arrow to the same line as the switches and radio markers: 36
    // + 52 + 24 = 112 from the right edge.
    rt::GameObject* arrow = Anchored("Arrow", row, {1, 0.5f}, {-S::ROW_INSET - 52, 0}, S::CHEVRON_SIZE);
    arrow->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(S::CHEVRON_PICTURE, S::CHEVRON_SIZE));
    arrow->GetComponent<rt::Image>()->SetRaycastTarget(false);
    return row;
}

rt::GameObject* ScreenParts::Button(rt::GameObject* parent, const std::string& name, const std::string& label, int skin,
                                    std::function<void()> click, rt::Vector2 size) {
    // The index goes through at(), so a skin outside 0 to 2 throws std::out_of_range. A negative
    // one does too, since the cast turns it into a huge index.
    static constexpr std::array<const char*, 3> skins = {L::BUTTON_SKIN_0, L::BUTTON_SKIN_1, L::BUTTON_SKIN_2};
    rt::Image* face = WindowParts::Picture(name, parent, skins.at(static_cast<std::size_t>(skin)), size);
    // States the width for a parent that lays out its children, such as the footer's horizontal
    // group.
    face->gameObject->AddComponent<rt::LayoutElement>()->preferredWidth = size.x;
    WindowParts::Label("Label", face->gameObject, label, L::LABEL_SIZE, L::LABEL_COLOR, {size.x - 20, size.y - 20},
                       {0, 6}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    ClickOn(face->gameObject, std::move(click));
    return face->gameObject;
}
