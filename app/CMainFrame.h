#pragma once
#include "puzzle/PictureShape.h"
#include "puzzle/SavedGame.h"
#include "puzzle/Theme.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QPalette;
class QPrinter;
class QSettings;

namespace tamri {

class CTAMRIDoc;
class CTAMRIView;
class DesktopAppearance;
class GameControllers;
class PadReader;
class PictureChooser;
struct PadAction;
struct PadEvent;
class RecentFiles;
class RecordsKeeper;
class RecordsStore;
class SavedGameKeeper;
class SavedGameStore;
struct OpenedPicture;
struct OpenOutcome;
class WindowSettling;
class CalendarDate;
struct GameCode;
struct DealOn;
struct NamedDeal;
struct PendingDeal;

// The main window: the File, Game, View and Help menus over the view, and no toolbar or status bar. It is
// resized, maximised, tiled and made full screen as any other; the game follows its size, and the
// window comes back at the next start as it was left. Its boxes open window-modal and return at
// once; the view paints again when one closes.
class CMainFrame final : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CTAMRIDoc& doc, CTAMRIView& view, RecentFiles& recent);
    ~CMainFrame() override;

    // Shows the window (with exactly the game area `clientSize` if one is given, else as it was
    // left), then paints the first screen as soon as it can be seen, and opens `file` if one is
    // given.
    void start(std::optional<QSize> clientSize, const QString& file);
    // Before start: the first game is dealt as named.
    void dealAtStart(const NamedDeal& deal);

    // File Open on `path`: the same steps as choosing it in the dialog.
    void openFile(const QString& path);

    // The player's remembered choices (difficulty, sound, picture shape): read now and written at
    // each change. Without it they last for the run.
    void keepPreferencesIn(QSettings& settings);
    // The look of every screen, menu and box: the player's choice under View > Appearance, or with
    // "system" the desktop's, followed as it changes.
    void followDesktop(DesktopAppearance& desktop);
    // Game controllers play as the keys do; their A, B and Start work the boxes, the picture
    // chooser and a small pad menu, and one unplugged pauses the game.
    void followControllers(GameControllers& controllers);
    ThemeChoice themeChoice() const;
    void setThemeChoice(ThemeChoice choice);
    // The lasting records: each game's end is kept there, and Records... shows them.
    void keepRecordsIn(RecordsStore& store);
    // The game in progress: saved at each change and at the window's close, and resumed at the
    // start when no other picture is asked for. After keepRecordsIn, so that a game replaced or
    // dropped counts in the records.
    void keepSavedGameIn(SavedGameStore& store);

Q_SIGNALS:
    // The first screen has been painted (and the command line's file opened).
    void started();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The menus' commands.
    void onFileOpen();
    void onFileNew();
    void onFilePrint();
    void onFileRecords();
    void onFilePictureShape(PictureShape shape);
    void onFileSound(bool on);
    void onFileFullScreen(bool on);
    void onHelpAbout();
    void onGameCopyCode();
    void onGamePlayCode();
    void onGameDaily();
    void onViewAppearance();
    void onFilePictures();
    void onPadEvent(const PadEvent& event);
    void onPadAction(const PadAction& action);
    void showPadMenu();

    void buildMenus();
    void buildViewMenu();
    void applyTheme();
    void addDoNothingShortcuts();
    void rebuildRecentMenu();
    void savePreferences();
    PictureShape pictureShape() const;
    QAction* shapeAction(PictureShape shape) const;
    QString openDialogFolder() const;
    // Opens `box` window-modal; it deletes itself once closed, and the view paints again.
    void openBox(QDialog* box);
    // The view paints the whole window again, as after a box over it closed.
    void redrawView();
    void onSettled();
    // A picture opened for a game becomes the current one, with its content's hash (`knownHash`,
    // or worked out from now): the recent list and the keepers of the records and the saved game
    // share it with the view.
    void takePicture(const OpenedPicture& opened, const QString& knownHash = {});
    // The start with the saved game: resumed once its picture is known to be the same, replaced
    // by the picture asked for, or dropped with a message.
    void startWithSavedGame();
    void finishResume(const QString& hash);

    // The deals the player names: afresh on their picture, even the picture of the game in play.
    void dealOn(const DealOn& deal);
    void playCodeText(const QString& text);
    // On `path`, else the picture of the last game, else one the player chooses (none yet).
    std::optional<DealOn> codeDeal(const GameCode& code, const QString& path);
    void playCode(const GameCode& code, const QString& path);
    // The day's puzzle, or none with a message saying why.
    std::optional<DealOn> dailyDeal(CalendarDate date);
    void playDaily(CalendarDate date);
    // The command line's deal, in place of the saved game, which it replaces; false when the
    // saved game is that deal, which then goes on.
    bool startNamedDeal(const std::optional<SavedGame>& saved);
    // The picture just opened starts the game of the deal.
    void startDealt(const PendingDeal& deal);

    CTAMRIDoc& m_doc;
    CTAMRIView& m_view;
    RecentFiles& m_recent;
    QMenu* m_fileMenu = nullptr;
    QList<QAction*> m_recentActions;
    QAction* m_recentPlaceholder = nullptr;
    QAction* m_afterRecent = nullptr;
    QAction* m_soundAction = nullptr;
    QAction* m_fullScreenAction = nullptr;
    std::vector<std::pair<PictureShape, QAction*>> m_shapeActions;
    std::vector<std::pair<ThemeChoice, QAction*>> m_themeActions;
    DesktopAppearance* m_desktop = nullptr;
    std::unique_ptr<QPalette> m_classicPalette; // the desktop's, once another look has been shown
    std::unique_ptr<PadReader> m_padReader;
    QTimer m_padRepeat; // a held D-pad direction, at the key-repeat pace
    QPointer<PictureChooser> m_chooser;
    QSettings* m_settings = nullptr;
    RecordsStore* m_records = nullptr;
    std::unique_ptr<RecordsKeeper> m_keeper;
    std::unique_ptr<SavedGameKeeper> m_savedKeeper;
    SavedGameStore* m_savedGames = nullptr;
    std::shared_ptr<const OpenedPicture> m_picture; // the picture of the game in play
    std::optional<SavedGame> m_pendingResume;       // waits for its picture's hash
    std::unique_ptr<QPrinter> m_printer;
    WindowSettling* m_settling = nullptr;
    QString m_startFile;
    std::unique_ptr<NamedDeal> m_startDeal;
    std::unique_ptr<PendingDeal> m_pendingDeal;
};

} // namespace tamri
