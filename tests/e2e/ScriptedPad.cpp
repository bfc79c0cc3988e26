// Linked into a copy of the game for the end-to-end tests: a made-up game controller that the test
// script plugs in, presses and pulls out with lines on the game's standard input, one a line:
//   attach [xbox360|ps4|switch]   detach   tap BUTTON   pull lt|rt
// BUTTON is south, east, west, north, back, start, lb, rb, up, down, left or right. Everything else
// about the program is the game's own.
#include "tests/support/VirtualPad.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <map>
#include <string>

namespace {

using tamri::PadAxis;
using tamri::PadButton;
using tamri::test::VirtualPad;
using tamri::test::VirtualPadModel;

class ScriptedPad : public QObject {
public:
    explicit ScriptedPad(QObject* parent) : QObject(parent), m_input(STDIN_FILENO, QSocketNotifier::Read, this)
    {
        connect(&m_input, &QSocketNotifier::activated, this, [this] { readInput(); });
        connect(&m_wait, &QTimer::timeout, this, [this] { obeyWhatWaits(); });
        m_wait.setInterval(10);
    }

private:
    void readInput()
    {
        char buffer[512];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            m_input.setEnabled(false); // the script is done with the pad
            return;
        }
        m_pending.append(buffer, std::size_t(count));
        for (std::size_t end = m_pending.find('\n'); end != std::string::npos; end = m_pending.find('\n')) {
            m_lines.push_back(m_pending.substr(0, end));
            m_pending.erase(0, end + 1);
        }
        obeyWhatWaits();
    }

    // A pad just plugged in takes no press until the game has opened it, as a real one is opened
    // at once: what comes after an attach waits for that.
    void obeyWhatWaits()
    {
        while (!m_lines.empty() && (m_pad.id() < 0 || m_pad.openedAsController())) {
            const std::string line = m_lines.front();
            m_lines.pop_front();
            if (!obey(line))
                std::fprintf(stderr, "scripted pad: cannot do \"%s\"\n", line.c_str());
        }
        if (m_lines.empty())
            m_wait.stop();
        else if (!m_wait.isActive())
            m_wait.start();
    }

    bool obey(const std::string& line)
    {
        static const std::map<std::string, VirtualPadModel> models{
            {"xbox360", tamri::test::kXbox360Pad}, {"ps4", tamri::test::kPs4Pad}, {"switch", tamri::test::kSwitchProPad}};
        static const std::map<std::string, PadButton> buttons{
            {"south", PadButton::South}, {"east", PadButton::East},          {"west", PadButton::West},
            {"north", PadButton::North}, {"back", PadButton::Back},          {"start", PadButton::Start},
            {"lb", PadButton::LeftShoulder}, {"rb", PadButton::RightShoulder}, {"up", PadButton::DPadUp},
            {"down", PadButton::DPadDown}, {"left", PadButton::DPadLeft},    {"right", PadButton::DPadRight}};
        const std::size_t space = line.find(' ');
        const std::string verb = line.substr(0, space);
        const std::string what = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (verb == "attach") {
            const auto model = models.find(what.empty() ? "xbox360" : what);
            return model != models.end() && m_pad.attach(model->second);
        }
        if (verb == "detach") {
            m_pad.detach();
            return true;
        }
        if (verb == "tap") {
            const auto button = buttons.find(what);
            if (button == buttons.end() || m_pad.id() < 0)
                return false;
            m_pad.press(button->second);
            m_pad.report();
            m_pad.release(button->second);
            m_pad.report();
            return true;
        }
        if (verb == "pull" && (what == "lt" || what == "rt") && m_pad.id() >= 0) {
            const PadAxis trigger = what == "lt" ? PadAxis::LeftTrigger : PadAxis::RightTrigger;
            m_pad.setAxis(trigger, 32767);
            m_pad.report();
            m_pad.setAxis(trigger, -32768);
            m_pad.report();
            return true;
        }
        return false;
    }

    QSocketNotifier m_input;
    QTimer m_wait;
    std::string m_pending;
    std::deque<std::string> m_lines;
    VirtualPad m_pad;
};

void startScriptedPad()
{
    // Gone with the application, after the game's own hold on SDL's controllers.
    new ScriptedPad(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScriptedPad)
