// Game controllers as the game hears them, through pads made up inside SDL: plugged in before the
// start and during it, each family, every button and axis by position, two pads at once, and a
// joystick SDL cannot map. Every wait is for an event, never for a time.
#include "platform/GameControllers.h"

#include "tests/support/VirtualPad.h"

#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <vector>

namespace tamri {

// Names in failure messages, for GoogleTest to find beside the types.
static void PrintTo(PadButton button, std::ostream* out)
{
    static const char* const names[] = {"South", "East", "West", "North", "Back", "Guide", "Start", "LeftStick",
                                        "RightStick", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown",
                                        "DPadLeft", "DPadRight", "Other"};
    *out << names[int(button)];
}
static void PrintTo(PadAxis axis, std::ostream* out)
{
    static const char* const names[] = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
    *out << names[int(axis)];
}
static void PrintTo(PadFamily family, std::ostream* out)
{
    static const char* const names[] = {"Xbox", "PlayStation", "Nintendo", "Other"};
    *out << names[int(family)];
}

namespace {

using test::VirtualPad;
using Kind = PadEvent::Kind;

// Only a stuck test waits this long.
constexpr int kWaitMs = 20000;

class GameControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string reason = VirtualPad::unavailableReason();
        if (!reason.empty())
            GTEST_SKIP() << reason;
        QObject::connect(&controllers, &GameControllers::padEvent, [this](PadEvent event) { heard.push_back(event); });
    }

    // The first event of `kind` from `pad` after the last one this found; nullopt when none comes.
    std::optional<PadEvent> next(int pad, Kind kind)
    {
        std::optional<PadEvent> found;
        const bool came = QTest::qWaitFor(
            [&] {
                for (; !found && m_looked < heard.size(); ++m_looked)
                    if (heard[m_looked].pad == pad && heard[m_looked].kind == kind)
                        found = heard[m_looked];
                return found.has_value();
            },
            kWaitMs);
        return came ? found : std::nullopt;
    }

    GameControllers controllers;
    std::vector<PadEvent> heard;

private:
    std::size_t m_looked = 0;
};

TEST_F(GameControllersTest, APadInBeforeTheStartIsReported)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.attach(test::kPs4Pad));
    ASSERT_TRUE(controllers.start());
    const std::optional<PadEvent> added = next(pad.id(), Kind::Added);
    ASSERT_TRUE(added) << "no Added for a pad plugged in before the start";
    EXPECT_EQ(added->family, PadFamily::PlayStation);
}

TEST_F(GameControllersTest, EachFamilyIsToldAndAnUnpluggedPadIsRemoved)
{
    ASSERT_TRUE(controllers.start());
    const struct {
        test::VirtualPadModel model;
        PadFamily family;
    } pads[] = {
        {test::kXbox360Pad, PadFamily::Xbox},         {test::kXboxOnePad, PadFamily::Xbox},
        {test::kPs4Pad, PadFamily::PlayStation},      {test::kPs5Pad, PadFamily::PlayStation},
        {test::kSwitchProPad, PadFamily::Nintendo},   {test::kUnknownPad, PadFamily::Other},
    };
    for (const auto& expected : pads) {
        SCOPED_TRACE(expected.model.name);
        VirtualPad pad;
        ASSERT_TRUE(pad.attach(expected.model));
        const int id = pad.id();
        const std::optional<PadEvent> added = next(id, Kind::Added);
        ASSERT_TRUE(added);
        EXPECT_EQ(added->family, expected.family);

        pad.detach();
        const std::optional<PadEvent> removed = next(id, Kind::Removed);
        ASSERT_TRUE(removed);
        EXPECT_EQ(removed->family, expected.family);
    }
}

TEST_F(GameControllersTest, ButtonsAndAxesComeOutByPosition)
{
    ASSERT_TRUE(controllers.start());
    // A Nintendo pad: every event after Added carries its family.
    VirtualPad pad;
    ASSERT_TRUE(pad.attach(test::kSwitchProPad));
    ASSERT_TRUE(next(pad.id(), Kind::Added));

    for (const PadButton button :
         {PadButton::South, PadButton::East, PadButton::West, PadButton::North, PadButton::Back, PadButton::Guide,
          PadButton::Start, PadButton::LeftStick, PadButton::RightStick, PadButton::LeftShoulder,
          PadButton::RightShoulder, PadButton::DPadUp, PadButton::DPadDown, PadButton::DPadLeft,
          PadButton::DPadRight}) {
        SCOPED_TRACE(testing::PrintToString(button));
        for (const Kind kind : {Kind::ButtonDown, Kind::ButtonUp}) {
            if (kind == Kind::ButtonDown)
                pad.press(button);
            else
                pad.release(button);
            const std::optional<PadEvent> heardButton = next(pad.id(), kind);
            ASSERT_TRUE(heardButton);
            EXPECT_EQ(heardButton->button, button);
            EXPECT_EQ(heardButton->family, PadFamily::Nintendo);
        }
    }

    // Each step moves its axis, so that it is heard.
    const struct {
        PadAxis axis;
        int set;
        int heard;
    } moves[] = {
        {PadAxis::LeftX, -32768, -32768},       {PadAxis::LeftX, 32767, 32767},
        {PadAxis::LeftY, -20000, -20000},       {PadAxis::RightX, 12345, 12345},
        {PadAxis::RightY, 32767, 32767},        {PadAxis::RightY, 0, 0},
        {PadAxis::LeftTrigger, 32767, 32767},   {PadAxis::LeftTrigger, -32768, 0},
        {PadAxis::RightTrigger, 32767, 32767},  {PadAxis::RightTrigger, -32768, 0},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(move.axis) << " to " << move.set);
        pad.setAxis(move.axis, move.set);
        const std::optional<PadEvent> heardAxis = next(pad.id(), Kind::Axis);
        ASSERT_TRUE(heardAxis);
        EXPECT_EQ(heardAxis->axis, move.axis);
        EXPECT_EQ(heardAxis->value, move.heard);
        EXPECT_EQ(heardAxis->family, PadFamily::Nintendo);
    }
}

TEST_F(GameControllersTest, TwoPadsAtOnceAreToldApart)
{
    ASSERT_TRUE(controllers.start());
    VirtualPad first;
    VirtualPad second;
    ASSERT_TRUE(first.attach(test::kXbox360Pad));
    ASSERT_TRUE(second.attach(test::kPs4Pad));
    ASSERT_NE(first.id(), second.id());
    ASSERT_TRUE(next(first.id(), Kind::Added));
    ASSERT_TRUE(next(second.id(), Kind::Added));

    second.press(PadButton::South);
    const std::optional<PadEvent> south = next(second.id(), Kind::ButtonDown);
    ASSERT_TRUE(south);
    EXPECT_EQ(south->button, PadButton::South);
    EXPECT_EQ(south->family, PadFamily::PlayStation);
    first.press(PadButton::East);
    const std::optional<PadEvent> east = next(first.id(), Kind::ButtonDown);
    ASSERT_TRUE(east);
    EXPECT_EQ(east->button, PadButton::East);
    EXPECT_EQ(east->family, PadFamily::Xbox);

    // The first one out, the second still plays.
    const int firstId = first.id();
    first.detach();
    ASSERT_TRUE(next(firstId, Kind::Removed));
    second.press(PadButton::North);
    const std::optional<PadEvent> north = next(second.id(), Kind::ButtonDown);
    ASSERT_TRUE(north);
    EXPECT_EQ(north->button, PadButton::North);

    for (const PadEvent& event : heard) {
        if (event.kind == Kind::ButtonDown) {
            EXPECT_EQ(event.pad == firstId, event.button == PadButton::East) << "a press heard from the wrong pad";
        }
    }
}

TEST_F(GameControllersTest, AJoystickSdlCannotMapIsLeftAlone)
{
    ASSERT_TRUE(controllers.start());
    VirtualPad joystick;
    ASSERT_TRUE(joystick.attachJoystick(7, 3));
    joystick.press(PadButton::South);
    joystick.setAxis(PadAxis::LeftX, 32767);

    // What the joystick did is all heard by the time a pad plugged in after it is.
    VirtualPad pad;
    ASSERT_TRUE(pad.attach());
    ASSERT_TRUE(next(pad.id(), Kind::Added));
    pad.press(PadButton::West);
    const std::optional<PadEvent> west = next(pad.id(), Kind::ButtonDown);
    ASSERT_TRUE(west);
    EXPECT_EQ(west->button, PadButton::West);

    for (const PadEvent& event : heard)
        EXPECT_NE(event.pad, joystick.id()) << "an event from a joystick with no mapping";
    const int joystickId = joystick.id();
    joystick.detach();
    pad.press(PadButton::North);
    ASSERT_TRUE(next(pad.id(), Kind::ButtonDown));
    for (const PadEvent& event : heard)
        EXPECT_NE(event.pad, joystickId);
}

TEST_F(GameControllersTest, APressThatOpensADialogLeavesThePadHeardInIt)
{
    ASSERT_TRUE(controllers.start());
    VirtualPad pad;
    ASSERT_TRUE(pad.attach());
    ASSERT_TRUE(next(pad.id(), Kind::Added));

    // South opens a modal dialog, whose own event loop runs inside this slot until East is heard.
    bool heardInDialog = false;
    QObject::connect(&controllers, &GameControllers::padEvent, [&](PadEvent event) {
        if (event.kind == Kind::ButtonDown && event.button == PadButton::South)
            heardInDialog = QTest::qWaitFor([&] { return heard.back().button == PadButton::East; }, kWaitMs);
    });
    // Both at once, so that SDL reports them in one look at the pad, South first.
    pad.press(PadButton::South);
    pad.press(PadButton::East);
    ASSERT_TRUE(next(pad.id(), Kind::ButtonDown));
    ASSERT_TRUE(next(pad.id(), Kind::ButtonDown));
    EXPECT_TRUE(heardInDialog);
    pad.press(PadButton::North);
    const std::optional<PadEvent> north = next(pad.id(), Kind::ButtonDown);
    ASSERT_TRUE(north);
    EXPECT_EQ(north->button, PadButton::North);

    std::vector<PadButton> pressed;
    for (const PadEvent& event : heard)
        if (event.kind == Kind::ButtonDown)
            pressed.push_back(event.button);
    EXPECT_EQ(pressed, (std::vector<PadButton>{PadButton::South, PadButton::East, PadButton::North}));
}

} // namespace
} // namespace tamri
