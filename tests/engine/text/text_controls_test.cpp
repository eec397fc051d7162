/*
 * Drives text fields and a dropdown as a player would, through queued taps, keys and typed text,
 * and checks what they hold, show and announce. The helpers queue their events and then let Settle
 * run frames until the queue is empty, so a test may look at the result right after the call. The
 * fixture builds one form from the kit's templates and keeps in _heard what its signals told.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/text/dropdown.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/anchor.h"
#include "engine/ui/box.h"
#include "engine/ui/interface.h"
#include "tests/engine/test_stage.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

void Settle() {
    while (Input::HasQueuedEvents()) RunFrames(1);
    // One more frame runs after the queue is empty, and so at least one even when nothing was
    // queued.
    RunFrames(1);
}

void TapAt(Vec2 point) {
    Input::QueuePointerDown(point);
    Input::QueuePointerUp(point);
    Settle();
}

// Taps the control of that name at its own tap point. It looks only among those a tap can reach,
// so a control that is hidden or covered fails the test and is not tapped.
void Tap(std::string_view name) {
    for (const Ref<Control>& control : Interface::ReachableControls()) {
        if (control->Host().Name() == name) return TapAt(Interface::TapPointOf(control->Host()).value());
    }
    ADD_FAILURE() << "A tap cannot reach " << name;
}

void Press(Key key) {
    Input::QueueKeyDown(key);
    Input::QueueKeyUp(key);
    Settle();
}

void Type(std::string_view text) {
    Input::QueueText(text);
    Settle();
}

class TextControls : public testing::Test {
protected:
    // The form is built with the fixture's members, before this runs, so each test starts with one
    // frame already behind it.
    void SetUp() override { RunFrames(1); }

    TestDocuments _documents{{"form", R"(
Canvas: {}
children:
  Name: {use: kit/input, position: [0, 200]}
  Count: {use: kit/input, with: {mode: Integer, limit: 3}, position: [0, 100]}
  Choice: {use: kit/dropdown, position: [480, -300]}
)"}};
    // The members are made in the order they are declared: the documents must be written before
    // the form is loaded, and the form must stand before its fields are looked up.
    Ref<Object> _form = Template<>::Load("form").Create();
    Ref<TextInput> _name = _form->Find("Name")->Get<TextInput>();
    Ref<TextInput> _count = _form->Find("Count")->Get<TextInput>();
    Ref<Dropdown> _choice = _form->Find("Choice")->Get<Dropdown>();
    std::vector<std::string> _heard;
};

TEST_F(TextControls, OnlyTheTappedFieldTakesTheKeyboard) {
    _name->EditEnded.Connect(_form, [&](const std::string& text) { _heard.push_back("ended " + text); });
    _count->Submitted.Connect(_form, [&](const std::string& text) { _heard.push_back("submitted " + text); });
    // No field has the focus yet, so this text must turn up nowhere below.
    Type("lost");
    Tap("Name");
    Type("Rexa");
    // From "Rexa" the caret steps back before the a, Backspace takes the x, and the z makes
    // "Reza". Tapping the other field ends this edit.
    Press(Key::Left);
    Press(Key::Backspace);
    Type("z");
    Tap("Count");
    // The x is refused by the Integer mode, and the limit of 3 drops the 4 and the 5.
    Type("1x2345");
    Press(Key::Enter);
    EXPECT_THAT(_heard, ElementsAre("ended Reza", "submitted 123"));
    EXPECT_FALSE(TextInput::AnyHasFocus());

    Tap("Name");
    // The handler destroys the field while the field is still telling of its change, and the focus
    // must not stay with what is gone.
    _name->Changed.Connect(_form, [&] { _form->Destroy(); });
    Type("!");
    EXPECT_FALSE(TextInput::AnyHasFocus());
}

TEST_F(TextControls, ATapPutsTheCaretOnTheSideOfTheDigitThatWasTapped) {
    const Box& box = *Box::On(_count->Host());
    const Rect bounds = BoundsIn(Interface::ToScreen(_count->Host()), box.PlacedArea());
    // A tap at 0.9 of the width lands right of the 0, so the 5 goes behind it; at 0.05 it goes in
    // front.
    for (const auto& [share, typed] : {std::pair{0.9f, "05"}, std::pair{0.05f, "50"}}) {
        _count->SetText("0");
        TapAt(PointIn(bounds, {share, 0.5f}));
        Type("5");
        EXPECT_EQ(_count->Text(), typed) << "tapped at " << share << " of the field";
        Press(Key::Enter);
    }
}

TEST_F(TextControls, ALongTextShowsThePartAroundTheCaret) {
    const Ref<Label> shown = _name->Host().Find("Text")->Get<Label>();
    Tap("Name");
    Type("first " + std::string(300, 'm') + " last");
    // The caret stands at the end after typing, so the tail is shown; Home brings the head into
    // view. No flaw either time means that the part shown fits the field.
    EXPECT_TRUE(shown->ShownText().ends_with("m last"));
    EXPECT_THAT(shown->Flaws(), testing::IsEmpty());
    Press(Key::Home);
    EXPECT_TRUE(shown->ShownText().starts_with("first m"));
    EXPECT_THAT(shown->Flaws(), testing::IsEmpty());
}

TEST_F(TextControls, AStoredNameComesWithoutItsHiddenMarksAndItsTagsReadAsWritten) {
    const Ref<Label> shown = _name->Host().Find("Text")->Get<Label>();
    _name->SetText("\u202e<color=red>Ali\u2066");
    Tap("Name");
    Press(Key::End);
    // Had the hidden mark after the i been kept, Backspace would take that and leave the i.
    Press(Key::Backspace);
    EXPECT_EQ(_name->Text(), "<color=red>Al");
    EXPECT_EQ(shown->ShownText(), "<color=red>Al");
}

TEST_F(TextControls, EveryOptionOfALongListInACornerCanBeTapped) {
    std::vector<std::string> options;
    options.reserve(40);
    for (int i = 0; i < 40; ++i) options.push_back(Format("Enemy {0}", i));
    _choice->SetOptions(options);
    _choice->Changed.Connect(_form, [&] { _heard.push_back(_choice->ChosenText()); });
    for (const char* option : {"Option39", "Option39", "Option0"}) {
        Tap("Choice");
        Tap(option);
    }
    // Three taps on options are heard as two changes, since choosing the same option again changes
    // nothing.
    EXPECT_THAT(_heard, ElementsAre("Enemy 39", "Enemy 0"));

    Tap("Choice");
    TapAt({5, 715});
    EXPECT_FALSE(_choice->IsOpen());
    Tap("Choice");
    // The list is open here, and it must go with the form that opened it.
    _form->SetActive(false);
    EXPECT_THAT(Interface::ReachableControls(), testing::IsEmpty());
}

}  // namespace
}  // namespace redoubt
