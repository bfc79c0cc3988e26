#pragma once
// The main window as the program runs it, with SDL's game controllers followed and a made-up pad
// plugged in: each change of a pad waits until the window has taken it.
#include "tests/support/FramedGame.h"
#include "tests/support/VirtualPad.h"

#include "platform/GameControllers.h"

#include <QSignalSpy>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tamri::test {

class PadGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string reason = VirtualPad::unavailableReason(); !reason.empty())
            GTEST_SKIP() << reason;
        g = std::make_unique<FramedGame>();
        g->frame->followControllers(controllers);
        spy = std::make_unique<QSignalSpy>(&controllers, &GameControllers::padEvent);
        ASSERT_TRUE(controllers.start()) << "SDL's game controllers did not start";
        plugIn();
    }

    void plugIn(VirtualPad& which, const VirtualPadModel& model = kXbox360Pad)
    {
        const qsizetype before = spy->count();
        ASSERT_TRUE(which.attach(model));
        ASSERT_TRUE(QTest::qWaitFor([&] { return spy->count() > before; }, 20000)) << "the pad was never seen";
    }
    void plugIn() { plugIn(pad); }
    void unplug(VirtualPad& which)
    {
        const qsizetype before = spy->count();
        which.detach();
        ASSERT_TRUE(QTest::qWaitFor([&] { return spy->count() > before; }, 20000)) << "the unplug was never seen";
    }
    void unplug() { unplug(pad); }
    // Changes made together reach SDL in one look at the pads and the window in one go; this
    // waits for at least `events` of them.
    void heard(const std::function<void()>& change, qsizetype events = 1)
    {
        const qsizetype before = spy->count();
        change();
        ASSERT_TRUE(QTest::qWaitFor([&] { return spy->count() >= before + events; }, 20000));
    }
    void tap(PadButton button, VirtualPad& on)
    {
        heard([&] { on.press(button); });
        heard([&] { on.release(button); });
    }
    void tap(PadButton button) { tap(button, pad); }
    void pull(PadAxis trigger, VirtualPad& on)
    {
        heard([&] { on.setAxis(trigger, 32767); });
        heard([&] { on.setAxis(trigger, -32768); });
    }
    void pull(PadAxis trigger) { pull(trigger, pad); }
    // A key of the plan, as the pad gives it.
    void play(const std::string& key, VirtualPad& on)
    {
        static const std::map<std::string, PadButton> buttons{
            {"Left", PadButton::DPadLeft}, {"Right", PadButton::DPadRight}, {"Up", PadButton::DPadUp},
            {"Down", PadButton::DPadDown}, {"q", PadButton::LeftShoulder}, {"c", PadButton::RightShoulder}};
        if (key == "z")
            pull(PadAxis::LeftTrigger, on);
        else if (key == "e")
            pull(PadAxis::RightTrigger, on);
        else
            tap(buttons.at(key), on);
    }
    void play(const std::string& key) { play(key, pad); }

    GameControllers controllers;
    std::unique_ptr<FramedGame> g;
    std::unique_ptr<QSignalSpy> spy;
    VirtualPad pad;
};

} // namespace tamri::test
