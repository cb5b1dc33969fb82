/*
 * Renders SVG pictures to pixmaps and keeps the results. A request tries the pixmap cache, then a
 * prefetch with the same key, and last renders on the spot with the kept renderer. The worker
 * thread uses only its own copies and hands its image back through a future, so the maps are
 * touched by the calling thread alone.
 */
#include "forms/qt/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace forms::qt {

namespace {
// The ship takes a new size after every answer; old sizes may go once this much is held.
constexpr qsizetype kCacheBytes = 64 * 1024 * 1024;
} // namespace

Pictures::Pictures(QString prefix) : m_prefix(std::move(prefix)), m_pixmaps(kCacheBytes) {}

// A future from std::async waits when it is destroyed, so this blocks until prefetches nobody
// collected have ended.
Pictures::~Pictures() = default;

QSvgRenderer* Pictures::renderer(const QString& name) {
    auto it = m_renderers.find(name);
    if (it == m_renderers.end()) {
        std::shared_ptr<QSvgRenderer> r;
        const QString path = m_prefix + name;
        // A missing picture is remembered too, so it is looked for only once.
        if (QFile::exists(path)) {
            r = std::make_shared<QSvgRenderer>(path);
            if (r->isValid()) {
                r->setAspectRatioMode(Qt::IgnoreAspectRatio);
            } else {
                r.reset();
            }
        }
        it = m_renderers.insert(name, r);
    }
    return it->get();
}

QSize Pictures::naturalSize(const std::string& name) {
    QSvgRenderer* r = renderer(QString::fromStdString(name));
    return r != nullptr ? r->defaultSize() : QSize();
}

QString Pictures::keyOf(const QString& picture, QSize size, qreal devicePixelRatio) const {
    return QStringLiteral("%1@%2x%3@%4")
        .arg(picture)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio);
}

void Pictures::keep(const QString& key, const QPixmap& pixmap) {
    ++m_renders;
    // Width and height are device pixels here: 800 by 600 at ratio 2 costs 1600 * 1200 * 4 =
    // 7,680,000 bytes, so eight such pixmaps fit the limit and a ninth pushes out the least
    // recently used.
    const qsizetype bytes = qsizetype(pixmap.width()) * pixmap.height() * 4;
    // The cache owns this copy and may delete it at any insert, so callers return their own
    // QPixmap, which shares the pixels.
    m_pixmaps.insert(key, new QPixmap(pixmap), bytes);
}

void Pictures::prefetch(const std::string& name, QSize size, qreal devicePixelRatio) {
    const QString picture = QString::fromStdString(name);
    const QString key = keyOf(picture, size, devicePixelRatio);
    const QString path = m_prefix + picture;
    if (size.isEmpty() || m_prefetched.count(key) != 0 || !QFile::exists(path)) {
        return;
    }
    // Its own renderer: a QSvgRenderer is not to be shared between threads, and painting on
    // a QImage needs no GUI thread.
    m_prefetched.emplace(key, std::async(std::launch::async, [path, size, devicePixelRatio] {
                             QSvgRenderer r(path);
                             QImage image(size * devicePixelRatio,
                                          QImage::Format_ARGB32_Premultiplied);
                             if (!r.isValid() || image.isNull()) {
                                 // A null image makes pixmap fall back to rendering for itself.
                                 return QImage();
                             }
                             // With the ratio set, the painter works in logical units, which is
                             // why the target below is size and not the enlarged image size.
                             image.setDevicePixelRatio(devicePixelRatio);
                             image.fill(Qt::transparent);
                             r.setAspectRatioMode(Qt::IgnoreAspectRatio);
                             QPainter p(&image);
                             p.setRenderHint(QPainter::Antialiasing);
                             r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
                             return image;
                         }));
}

QPixmap Pictures::pixmap(const std::string& name, QSize size, qreal devicePixelRatio) {
    const QString picture = QString::fromStdString(name);
    const QString key = keyOf(picture, size, devicePixelRatio);
    if (const QPixmap* cached = m_pixmaps.object(key)) {
        return *cached;
    }
    if (auto it = m_prefetched.find(key); it != m_prefetched.end()) {
        // Waits if the worker is still busy. A future can be read only once, so the entry is
        // erased and the pixels live on in the cache.
        QImage image = it->second.get();
        m_prefetched.erase(it);
        if (!image.isNull()) {
            // Moved in, so the raster pixmap takes the image's pixels over without a copy.
            const QPixmap pm = QPixmap::fromImage(std::move(image));
            keep(key, pm);
            return pm;
        }
    }
    QSvgRenderer* r = renderer(picture);
    if (r == nullptr || size.isEmpty()) {
        return QPixmap();
    }
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    {
        // The block ends the painter before keep copies the pixmap.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        r->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    keep(key, pm);
    return pm;
}

} // namespace forms::qt
