#pragma once
#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QStringList>

class QListWidget;

namespace tamri {

// The pictures to play as a grid of thumbnails that a controller, a finger, the mouse or the keys
// go through alike: the sample pictures in the size that suits the game area, then the recent
// files. It shows at once, with every thumbnail read afterwards off the GUI thread.
class PictureChooser final : public QDialog {
    Q_OBJECT
public:
    explicit PictureChooser(const QStringList& pictures, QWidget* parent = nullptr);
    ~PictureChooser() override;

    // The samples that suit a game area of `area` (width and height), then the recent files not
    // already among them; files that are gone are left out.
    static QStringList picturesFor(int areaWidth, int areaHeight, const QStringList& recent);

    // A step through the grid, as the arrow keys take one: -1, 0 or 1 across and down.
    void step(int across, int down);
    // The picture under the cursor is opened: chosen() follows, and the chooser closes.
    void openCurrent();
    QString current() const;
    int count() const;
    bool thumbnailsPending() const { return m_thumbnails.isRunning(); }

Q_SIGNALS:
    void chosen(const QString& path);
    void thumbnailsLoaded();

private:
    void open(int row);

    QStringList m_pictures;
    QListWidget* m_grid = nullptr;
    QFutureWatcher<QImage> m_thumbnails;
    bool m_opened = false;
};

} // namespace tamri
