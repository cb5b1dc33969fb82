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

QPixmap Pictures::pixmap(const std::string& name, QSize size, qreal devicePixelRatio) {
    const QString picture = QString::fromStdString(name);
    const QString key = QStringLiteral("%1@%2x%3@%4")
                            .arg(picture)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    if (const QPixmap* cached = m_pixmaps.object(key)) {
        return *cached;
    }
    QSvgRenderer* r = renderer(picture);
    if (r == nullptr || size.isEmpty()) {
        return QPixmap();
    }
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        r->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    ++m_renders;
    const qsizetype bytes = qsizetype(pm.width()) * pm.height() * 4;
    m_pixmaps.insert(key, new QPixmap(pm), bytes);
    return pm;
}

} // namespace forms::qt
