#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace forms::qt {

// Renderers of one picture for the bands of a render beyond the first, one per band.
using Helpers = std::vector<std::unique_ptr<QSvgRenderer>>;

// The SVG pictures of a window, from the resources under one prefix. Each picture is parsed
// once; a whole picture is rendered once per size and pixel ratio, so a repaint only draws a
// pixmap.
class Pictures {
public:
    explicit Pictures(QString prefix = QStringLiteral(":/pictures/"));
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // The picture's own size in logical pixels; empty when there is no such picture.
    QSize naturalSize(const std::string& name);
    // Stretched to size; null when the picture is missing or the size is empty.
    QPixmap pixmap(const std::string& name, QSize size, qreal devicePixelRatio);
    // Renders only the part `shown` (within the size) of the picture stretched to size into
    // `into`, kept nowhere else: a picture far larger than what can be seen of it costs no
    // more than that part. An image that already has the part's size keeps its memory.
    // `into` is null when the picture is missing or the part is empty.
    void renderPart(const std::string& name, QSize size, const QRect& shown, qreal devicePixelRatio,
                    QImage& into);
    // The same render, to be run later on any one thread; it touches nothing but `into` and
    // this picture's renderers, which no other render may use meanwhile. Empty when `into`
    // is null at once.
    std::function<void()> partRender(const std::string& name, QSize size, const QRect& shown,
                                     qreal devicePixelRatio, QImage& into);

    // Starts rendering a picture on another thread, so that its first paint finds it ready;
    // the large background alone takes longer than building the rest of the window.
    void prefetch(const std::string& name, QSize size, qreal devicePixelRatio);

    // How many pixmaps, whole or parts, have been rendered so far.
    long renders() const { return m_renders; }

private:
    QSvgRenderer* renderer(const QString& name);
    QString keyOf(const QString& picture, QSize size, qreal devicePixelRatio) const;
    void keep(const QString& key, const QPixmap& pixmap);

    QString m_prefix;
    QHash<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
    std::unordered_map<QString, Helpers> m_helpers;
    QCache<QString, QPixmap> m_pixmaps;
    std::unordered_map<QString, std::future<QImage>> m_prefetched;
    long m_renders = 0;
};

} // namespace forms::qt
