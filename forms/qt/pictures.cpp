#include "forms/qt/pictures.h"

#include <algorithm>

#include <QFile>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>

namespace forms::qt {

namespace {
// Old sizes may go once this much is held.
constexpr qsizetype kCacheBytes = 64 * 1024 * 1024;

// Parts this large are rendered in bands side by side, on the pool's threads.
constexpr qsizetype kBandPixels = 128 * 1024;
constexpr qsizetype kMostBands = 8;

// The rows [top, bottom) of an image's memory, painted through an image of their own.
void renderBand(QSvgRenderer& r, QSize size, QPointF from, qreal devicePixelRatio, uchar* bits,
                const QImage& image, int top, int bottom) {
    QImage band(bits + qsizetype(top) * image.bytesPerLine(), image.width(), bottom - top,
                image.bytesPerLine(), image.format());
    band.fill(Qt::transparent);
    QPainter p(&band);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-from.x(), -from.y() - top);
    p.scale(devicePixelRatio, devicePixelRatio);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
}

// The part `within` of the picture stretched to size, on a transparent ground; the
// painter's clip to the image leaves the rest of the picture unrendered. An image of the
// right size is painted over in place: fresh memory of a window's size costs more to fault
// in than the picture costs to render. No two threads may use one renderer at once, so each
// further band keeps one of its own in `helpers`, parsed from `path` the first time only.
void renderInto(QSvgRenderer& r, const QString& path, QSize size, const QRect& within,
                qreal devicePixelRatio, QImage& image, Helpers& helpers) {
    const QSize pixels = within.size() * devicePixelRatio;
    if (image.size() != pixels || image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = QImage(); // so that the old and the new one are never held at once
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            return;
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    uchar* bits = image.bits();
    const QPointF from = QPointF(within.topLeft()) * devicePixelRatio;
    const int rows = image.height();
    const int bands = static_cast<int>(
        std::clamp(qsizetype(image.width()) * rows / kBandPixels, qsizetype(1), kMostBands));
    while (helpers.size() < std::size_t(bands - 1)) {
        auto helper = std::make_unique<QSvgRenderer>(path);
        helper->setAspectRatioMode(Qt::IgnoreAspectRatio);
        helpers.push_back(std::move(helper));
    }
    QSemaphore done;
    for (int b = 1; b < bands; ++b) {
        QSvgRenderer& own = *helpers[b - 1];
        QThreadPool::globalInstance()->start([&, b] {
            renderBand(own, size, from, devicePixelRatio, bits, image, rows * b / bands,
                       rows * (b + 1) / bands);
            done.release();
        });
    }
    renderBand(r, size, from, devicePixelRatio, bits, image, 0, rows / bands);
    done.acquire(bands - 1);
}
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
                             Helpers helpers;
                             renderInto(r, path, size, QRect(QPoint(), size), devicePixelRatio,
                                        image, helpers);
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
    if (const std::function<void()> render =
            partRender(name, size, shown, devicePixelRatio, into)) {
        render();
    }
}

std::function<void()> Pictures::partRender(const std::string& name, QSize size, const QRect& shown,
                                           qreal devicePixelRatio, QImage& into) {
    const QString picture = QString::fromStdString(name);
    QSvgRenderer* r = renderer(picture);
    const QRect within = shown & QRect(QPoint(), size);
    if (r == nullptr || within.isEmpty()) {
        into = QImage();
        return {};
    }
    ++m_renders;
    return [r, path = m_prefix + picture, size, within, devicePixelRatio, &into,
            &helpers = m_helpers[picture]] {
        renderInto(*r, path, size, within, devicePixelRatio, into, helpers);
    };
}

} // namespace forms::qt
