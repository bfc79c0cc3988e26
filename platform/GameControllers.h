#pragma once
#include "puzzle/Pad.h"

#include <QMetaType>
#include <QObject>
#include <QTimer>

#include <deque>
#include <vector>

struct _SDL_GameController;
union SDL_Event;

namespace tamri {

// The game controllers plugged in, through SDL2's game-controller layer, which maps hundreds of
// pads (and SDL_GAMECONTROLLERCONFIG's) to one layout. SDL's event queue is looked at by a timer on
// the event loop: nothing waits on a pad. A joystick SDL cannot map is left alone.
// One per program: SDL has a single event queue, and two would take each other's events.
class GameControllers final : public QObject {
    Q_OBJECT
public:
    explicit GameControllers(QObject* parent = nullptr);
    ~GameControllers() override;
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Starts SDL's controllers; the pads already plugged in come as Added from the event loop, as
    // those plugged in later do. False, with no pads ever, where SDL2 is missing or will not start.
    bool start();
    bool started() const { return m_started; }

Q_SIGNALS:
    void padEvent(tamri::PadEvent event);

private:
    struct OpenPad {
        int id;
        _SDL_GameController* controller;
        PadFamily family;
    };

    void poll();
    void take(const SDL_Event& event);
    void open(int deviceIndex);
    void close(int id);
    const OpenPad* find(int id) const;

    bool m_started = false;
    std::vector<OpenPad> m_pads;
    // Read from SDL but not yet told: a slot that runs a nested event loop polls again, and what
    // that poll reads must come after what this one has not told yet.
    std::deque<PadEvent> m_untold;
    QTimer m_poll;
};

} // namespace tamri

Q_DECLARE_METATYPE(tamri::PadEvent)
