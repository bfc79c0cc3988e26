// Qt's key events as the game's input values: the play keys only unmodified (so the window's
// shortcuts keep theirs), the instruction keys with any modifier, the look key held and let go.
#include "ui/InputMap.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <gtest/gtest.h>

#include <optional>

namespace tamri {
namespace {

struct KeyCase {
    const char* name;
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    std::optional<Input::Kind> kind; // none: the key goes on to the window
    GameKey gameKey = GameKey::Other;
};

class KeyInputs : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyInputs, MapToTheirInputOrGoOn)
{
    const KeyCase& c = GetParam();
    const QKeyEvent event(c.type, c.key, c.modifiers, QString(), c.autoRepeat);
    const std::optional<Input> input =
        c.type == QEvent::KeyPress ? inputOfKeyPress(event) : inputOfKeyRelease(event);
    ASSERT_EQ(input.has_value(), c.kind.has_value());
    if (!input)
        return;
    EXPECT_EQ(input->kind, *c.kind);
    EXPECT_EQ(input->key, c.gameKey);
}

constexpr auto kPress = QEvent::KeyPress;
constexpr auto kRelease = QEvent::KeyRelease;
constexpr auto kKey = Input::Kind::Key;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyInputs,
    ::testing::Values(
        KeyCase{"F1", kPress, Qt::Key_F1, Qt::NoModifier, false, kKey, GameKey::F1},
        KeyCase{"CtrlEndStillGivesUp", kPress, Qt::Key_End, Qt::ControlModifier, false, kKey, GameKey::End},
        KeyCase{"Arrow", kPress, Qt::Key_Left, Qt::NoModifier, false, kKey, GameKey::CellLeft},
        KeyCase{"KeypadArrow", kPress, Qt::Key_Up, Qt::KeypadModifier, false, kKey, GameKey::CellUp},
        KeyCase{"ShiftQ", kPress, Qt::Key_Q, Qt::ShiftModifier, false, kKey, GameKey::TurnRowUpLeft},
        KeyCase{"CtrlCIsTheWindows", kPress, Qt::Key_C, Qt::ControlModifier, false, std::nullopt},
        KeyCase{"AltEIsTheMenus", kPress, Qt::Key_E, Qt::AltModifier, false, std::nullopt},
        KeyCase{"D", kPress, Qt::Key_D, Qt::NoModifier, false, kKey, GameKey::Difficulty},
        KeyCase{"PHeld", kPress, Qt::Key_P, Qt::NoModifier, false, Input::Kind::PeekStart},
        KeyCase{"PRepeatedWhileHeld", kPress, Qt::Key_P, Qt::NoModifier, true, std::nullopt},
        KeyCase{"PLetGo", kRelease, Qt::Key_P, Qt::NoModifier, false, Input::Kind::PeekEnd},
        KeyCase{"PRepeatRelease", kRelease, Qt::Key_P, Qt::NoModifier, true, std::nullopt},
        KeyCase{"OtherKey", kPress, Qt::Key_X, Qt::NoModifier, false, std::nullopt},
        KeyCase{"H", kPress, Qt::Key_H, Qt::NoModifier, false, kKey, GameKey::Hint},
        KeyCase{"HHeldActsOnce", kPress, Qt::Key_H, Qt::NoModifier, true, std::nullopt},
        KeyCase{"CtrlHIsTheWindows", kPress, Qt::Key_H, Qt::ControlModifier, false, std::nullopt},
        KeyCase{"CtrlZUndoes", kPress, Qt::Key_Z, Qt::ControlModifier, false, kKey, GameKey::Undo},
        KeyCase{"CtrlZHeldActsOnce", kPress, Qt::Key_Z, Qt::ControlModifier, true, std::nullopt},
        KeyCase{"ZStillTurns", kPress, Qt::Key_Z, Qt::NoModifier, true, kKey, GameKey::TurnColumnDownLeft},
        KeyCase{"CtrlShiftZRedoes", kPress, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false, kKey,
                GameKey::Redo},
        KeyCase{"CtrlYRedoes", kPress, Qt::Key_Y, Qt::ControlModifier, false, kKey, GameKey::Redo},
        KeyCase{"CtrlAltZIsNone", kPress, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, false, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(KeyShortcuts, TheMenusNameTheKeysTheTableTakes)
{
    EXPECT_EQ(shortcutsOf(GameKey::Hint), QList<QKeySequence>{QKeySequence(Qt::Key_H)});
    EXPECT_EQ(shortcutsOf(GameKey::Undo), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(shortcutsOf(GameKey::Redo),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

} // namespace
} // namespace tamri
