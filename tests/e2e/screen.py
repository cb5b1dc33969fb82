"""Reading colours, ink and glyphs from a screenshot."""

# The background picture is drawn at its own size from the top left of the client area.
BACKGROUND_SIZE = (966, 725)


def most_common(pixels):
    """(colour, share) of the commonest colour."""
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    colour = max(counts, key=counts.get)
    return colour, counts[colour] / len(pixels)


def luma(p):
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]


def is_ink(p, back):
    # Text stands well darker than the face it is written on.
    return luma(p) < luma(back) - 80


def ink_share(pixels, back):
    return sum(1 for p in pixels if is_ink(p, back)) / len(pixels)


def glyph_shapes(image):
    """The shapes in the first line of dark text of an image: its dark cores split into
    columns at blank columns, each column as a bitmap; the smoothed edges would join
    neighbouring letters. Missing glyphs drawn as boxes all look alike."""
    w, h = image.size
    px = image.load()
    ink = [[luma(px[x, y]) < 64 for x in range(w)] for y in range(h)]
    rows = [y for y in range(h) if any(ink[y])]
    if not rows:
        return []
    top = bottom = rows[0]
    while bottom + 1 < h and any(ink[bottom + 1]):
        bottom += 1
    columns = [any(ink[y][x] for y in range(top, bottom + 1)) for x in range(w)]
    shapes, x = [], 0
    while x < w:
        if not columns[x]:
            x += 1
            continue
        start = x
        while x < w and columns[x]:
            x += 1
        shapes.append(tuple(tuple(ink[y][start:x]) for y in range(top, bottom + 1)))
    return shapes


def differs(p, q, by=48):
    return max(abs(a - b) for a, b in zip(p, q)) > by


def changed_share(now, before, rect):
    """How much of a rectangle differs between two screenshots."""
    a, b = now.pixels(rect), before.pixels(rect)
    return sum(1 for p, q in zip(a, b) if differs(p, q)) / len(a)


def own_area(layout, name):
    """The points of a control's rectangle that no control drawn over it covers, every
    second pixel each way."""
    rect = layout[name].rect
    over = [c.rect for c in layout.drawn_over(name)]
    return [(x, y) for y in range(rect.y, rect.y + rect.h, 2)
            for x in range(rect.x, rect.x + rect.w, 2)
            if not any(r.contains(x, y) for r in over)]


def uncovered(layout, rects, screen_size, step=3):
    """Points of the background picture that none of rects covers."""
    w = min(BACKGROUND_SIZE[0], screen_size[0])
    h = min(BACKGROUND_SIZE[1], screen_size[1])
    return [(x, y) for y in range(0, h, step) for x in range(0, w, step)
            if not any(r.contains(x, y) for r in rects)]


def beyond_background(screen_size, step=7):
    """Points of the client area right of and below the background picture."""
    w, h = screen_size
    bw, bh = BACKGROUND_SIZE
    return [(x, y) for y in range(0, h, step) for x in range(0, w, step)
            if x >= bw + 2 or y >= bh + 2]


def interior(rect):
    # Clear of a border or bevel.
    return rect.inset(3)
