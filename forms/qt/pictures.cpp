#include "forms/qt/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace forms::qt {

namespace {
// Old sizes may go once this much is held.
constexpr qsizetype kCacheBytes = 64 * 1024 * 1024;

// The part `within` of the picture stretched to size, on a transparent ground; the
// painter's clip to the image leaves the rest of the picture unrendered. An image of the
// right size is painted over in place: fresh memory of a window's size costs more to fault
// in than the picture costs to render.
void renderInto(QSvgRenderer& r, QSize size, const QRect& within, qreal devicePixelRatio,
                QImage& image) {
    const QSize pixels = within.size() * devicePixelRatio;
    if (image.size() != pixels || image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = QImage(); // so that the old and the new one are never held at once
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            return;
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p, QRectF(QPointF(-within.topLeft()), QSizeF(size)));
    }
}
} // namespace

Pictures::Pictures(QString prefix) : m_prefix(std::move(prefix)), m_pixmaps(kCacheBytes) {}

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
    const qsizetype bytes = qsizetype(pixmap.width()) * pixmap.height() * 4;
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
                             if (!r.isValid()) {
                                 return QImage();
                             }
                             r.setAspectRatioMode(Qt::IgnoreAspectRatio);
                             QImage image;
                             renderInto(r, size, QRect(QPoint(), size), devicePixelRatio, image);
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
        QImage image = it->second.get();
        m_prefetched.erase(it);
        if (!image.isNull()) {
            // Moved in, so the raster pixmap takes the image's pixels over without a copy.
            const QPixmap pm = QPixmap::fromImage(std::move(image));
            ++m_renders;
            keep(key, pm);
            return pm;
        }
    }
    QImage image;
    renderPart(name, size, QRect(QPoint(), size), devicePixelRatio, image);
    if (image.isNull()) {
        return QPixmap();
    }
    const QPixmap pm = QPixmap::fromImage(std::move(image));
    keep(key, pm);
    return pm;
}

void Pictures::renderPart(const std::string& name, QSize size, const QRect& shown,
                          qreal devicePixelRatio, QImage& into) {
    QSvgRenderer* r = renderer(QString::fromStdString(name));
    const QRect within = shown & QRect(QPoint(), size);
    if (r == nullptr || within.isEmpty()) {
        into = QImage();
        return;
    }
    ++m_renders;
    renderInto(*r, size, within, devicePixelRatio, into);
}

} // namespace forms::qt
