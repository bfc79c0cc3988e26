#include "app/PictureChooser.h"

#include "app/SamplePictures.h"
#include "app/Thumbnails.h"
#include "puzzle/DailyPuzzle.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QScroller>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>

namespace tamri {
namespace {

constexpr int kThumbnailWidth = 200;
constexpr int kThumbnailHeight = 150;

QImage thumbnail(const QString& path)
{
    return thumbnailOfFile(path, kThumbnailWidth);
}

} // namespace

PictureChooser::PictureChooser(const QStringList& pictures, QWidget* parent)
    : QDialog(parent)
    , m_pictures(pictures)
    , m_grid(new QListWidget(this))
{
    setWindowTitle(tr("Choose a Picture"));
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setMovement(QListView::Static);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setWrapping(true);
    m_grid->setUniformItemSizes(true);
    m_grid->setIconSize(QSize(kThumbnailWidth, kThumbnailHeight));
    m_grid->setGridSize(QSize(kThumbnailWidth + 24, kThumbnailHeight + 2 * fontMetrics().height() + 12));
    m_grid->setWordWrap(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // A finger drags the grid along, as it would any list on a touch screen.
    QScroller::grabGesture(m_grid->viewport(), QScroller::TouchGesture);
    QPixmap blank(kThumbnailWidth, kThumbnailHeight);
    blank.fill(Qt::transparent);
    for (const QString& path : m_pictures) {
        auto* item = new QListWidgetItem(QIcon(blank), QFileInfo(path).fileName(), m_grid);
        item->setToolTip(path);
    }
    if (m_grid->count() > 0)
        m_grid->setCurrentRow(0);
    // One click, a tap, Enter or the pad's A opens: there is nothing else to do with a picture here.
    connect(m_grid, &QListWidget::clicked, this, [this](const QModelIndex& index) { open(index.row()); });
    connect(m_grid, &QListWidget::activated, this, [this](const QModelIndex& index) { open(index.row()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    resize(4 * (kThumbnailWidth + 24) + 40, 2 * (kThumbnailHeight + 2 * fontMetrics().height() + 12) + 40);

    connect(&m_thumbnails, &QFutureWatcher<QImage>::resultReadyAt, this, [this](int row) {
        const QImage image = m_thumbnails.resultAt(row);
        if (!image.isNull())
            m_grid->item(row)->setIcon(QIcon(QPixmap::fromImage(image)));
    });
    connect(&m_thumbnails, &QFutureWatcher<QImage>::finished, this, &PictureChooser::thumbnailsLoaded);
    m_thumbnails.setFuture(QtConcurrent::mapped(m_pictures, thumbnail));
}

PictureChooser::~PictureChooser()
{
    // The readers hold nothing of the window, but their results would arrive at a watcher gone.
    m_thumbnails.cancel();
    m_thumbnails.waitForFinished();
}

QStringList PictureChooser::picturesFor(int areaWidth, int areaHeight, const QStringList& recent)
{
    QStringList pictures;
    for (const std::string_view name : kSamplePictureNames) {
        const QString path = samplePicturePath(name, Size{areaWidth, areaHeight});
        if (!path.isEmpty())
            pictures.append(path);
    }
    for (const QString& path : recent)
        if (!pictures.contains(path) && QFileInfo(path).isFile())
            pictures.append(path);
    return pictures;
}

void PictureChooser::step(int across, int down)
{
    if (m_grid->count() == 0 || (across == 0 && down == 0))
        return;
    // As the grid's own arrow keys go, row by row as it wraps.
    const Qt::Key key = across < 0 ? Qt::Key_Left : across > 0 ? Qt::Key_Right : down < 0 ? Qt::Key_Up : Qt::Key_Down;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_grid, &press);
}

void PictureChooser::openCurrent()
{
    open(m_grid->currentRow());
}

QString PictureChooser::current() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_pictures.size() ? m_pictures.at(row) : QString();
}

int PictureChooser::count() const
{
    return m_grid->count();
}

void PictureChooser::open(int row)
{
    if (m_opened || row < 0 || row >= m_pictures.size())
        return;
    m_opened = true;
    const QString path = m_pictures.at(row);
    accept();
    Q_EMIT chosen(path);
}

} // namespace tamri
