#!/usr/bin/env python3
"""Writes assets/background.svg, the golden sunset behind the window.

The glitter, ripples, cloud bumps and trees are too many to place by hand, so they are
placed here from a fixed seed: running it again gives the same file.
Usage: tools/draw-background.py [output.svg]
"""
import os
import random
import sys

R = random.Random(7)
W, H = 966, 725
HZ = 430                    # the horizon
SX, SY, SR = 410, 404, 46   # the sun, sitting on the horizon


def f(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def cloud(x0, x1, y, h, bumps):
    """A cloud bank: a bumpy top over a nearly flat underside."""
    weights = [0.5 + R.random() for _ in range(bumps)]
    # the middle bumps are the tallest, so the bank tapers at its ends
    d = f'M{f(x0)} {f(y)}'
    x = x0
    for i, wgt in enumerate(weights):
        nx = x + (x1 - x0) * wgt / sum(weights)
        mid = 1 - abs((i + 0.5) / bumps - 0.5) * 1.2
        top = y - h * mid * (0.6 + 0.5 * R.random())
        lift = y - h * mid * 0.35 * R.random()
        d += f'C{f(x)} {f(top)} {f(nx)} {f(top)} {f(nx)} {f(lift)}'
        x = nx
    d += f'Q{f((x0 + x1) / 2)} {f(y + h * 0.35)} {f(x0)} {f(y)}Z'
    return d


clouds_far = []   # thin streaks near the horizon
clouds_near = []
for (x0, x1, y, h, n) in [(-30, 380, 150, 46, 7), (300, 760, 118, 40, 8), (640, 1000, 170, 50, 6),
                          (-20, 260, 262, 34, 5), (520, 990, 252, 38, 8)]:
    clouds_near.append(cloud(x0, x1, y, h, n))
for (x0, x1, y, h, n) in [(120, 560, 338, 16, 9), (430, 900, 364, 14, 10), (-10, 300, 372, 12, 7),
                          (560, 980, 318, 18, 8)]:
    clouds_far.append(cloud(x0, x1, y, h, n))

# glitter: short bright dashes under the sun, spreading towards the viewer
glint = []
y = HZ + 3
while y < H:
    depth = (y - HZ) / (H - HZ)
    spread = 18 + depth * 170
    n = 1 + int(depth * 4)
    for _ in range(n):
        cx = SX + R.gauss(0, spread / 2.2)
        ln = 6 + depth * 40 * R.random() + 4
        glint.append(f'M{f(cx - ln / 2)} {f(y)}h{f(ln)}')
    y += 3 + depth * 9

# ripples across the whole water, darker
ripples = []
y = HZ + 8
while y < H:
    depth = (y - HZ) / (H - HZ)
    x = R.uniform(-40, 0)
    while x < W:
        ln = 30 + depth * 120 * R.random()
        # fewer and fewer dark ripples towards the middle of the sun's path
        near = abs(x + ln / 2 - SX) / (60 + depth * 260)
        if R.random() < min(1, max(0.05, near - 0.2)):
            ripples.append(f'M{f(x)} {f(y)}h{f(ln)}')
        x += ln + 20 + 60 * R.random()
    y += 5 + depth * 16


def tree(x, h, w):
    """A spreading tree: a short trunk and a broad, flat crown."""
    base = HZ - 8
    top = base - h
    trunk = f'M{f(x)} {f(base)}Q{f(x - 3)} {f(base - h * 0.5)} {f(x + 2)} {f(top + h * 0.25)}'
    trunk += f'M{f(x)} {f(base - h * 0.45)}L{f(x - w * 0.3)} {f(top + h * 0.2)}'
    trunk += f'M{f(x + 1)} {f(base - h * 0.55)}L{f(x + w * 0.32)} {f(top + h * 0.22)}'
    crown = ''
    for dx, dy, rx, ry in [(0, 0, 0.5, 0.2), (-0.28, 0.1, 0.28, 0.16), (0.3, 0.08, 0.26, 0.15),
                           (-0.05, -0.08, 0.3, 0.14)]:
        cx, cy, a, b = x + dx * w, top + h * 0.12 + dy * h, rx * w, ry * h + 4
        crown += f'M{f(cx - a)} {f(cy)}a{f(a)} {f(b)} 0 1 0 {f(2 * a)} 0a{f(a)} {f(b)} 0 1 0 {f(-2 * a)} 0z'
    return trunk, crown

trunks, crowns = '', ''
for x, h, w in [(642, 46, 60), (678, 70, 84), (724, 58, 70), (766, 84, 96), (814, 62, 76),
                (856, 74, 86), (892, 40, 52)]:
    t, c = tree(x, h, w)
    trunks += t
    crowns += c

svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#E58A2C"/>
      <stop offset="0.35" stop-color="#F7B63E"/>
      <stop offset="0.75" stop-color="#FFDA66"/>
      <stop offset="1" stop-color="#FFF0A8"/>
    </linearGradient>
    <radialGradient id="glow" cx="{SX}" cy="{SY}" r="420" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#FFFBD8" stop-opacity="1"/>
      <stop offset="0.25" stop-color="#FFEC8A" stop-opacity="0.75"/>
      <stop offset="1" stop-color="#FFD35A" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#FFFFF2"/>
      <stop offset="0.7" stop-color="#FFF6B8"/>
      <stop offset="1" stop-color="#FFE77A"/>
    </radialGradient>
    <linearGradient id="water" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#F6C65A"/>
      <stop offset="0.3" stop-color="#DB9038"/>
      <stop offset="1" stop-color="#7A3E1E"/>
    </linearGradient>
    <radialGradient id="path" cx="0.5" cy="0.5" r="0.5" fx="0.5" fy="0.02">
      <stop offset="0" stop-color="#FFF8C8" stop-opacity="0.95"/>
      <stop offset="0.55" stop-color="#FFE890" stop-opacity="0.35"/>
      <stop offset="1" stop-color="#FFE890" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="shine" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#FFFBE0" stop-opacity="0.95"/>
      <stop offset="1" stop-color="#FFF0A0" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect width="{W}" height="{HZ + 1}" fill="url(#sky)"/>
  <rect width="{W}" height="{HZ + 1}" fill="url(#glow)"/>
  <circle cx="{SX}" cy="{SY}" r="{SR}" fill="url(#sun)"/>
  <!-- cloud banks, lit from below: a gold copy peeks out under each -->
  <g transform="translate(0 6)" fill="#FFE07A" opacity="0.9">
    <path d="{''.join(clouds_near)}"/>
  </g>
  <path d="{''.join(clouds_near)}" fill="#CF6A34" opacity="0.78"/>
  <g transform="translate(0 4)" fill="#FFF0A8" opacity="0.8">
    <path d="{''.join(clouds_far)}"/>
  </g>
  <path d="{''.join(clouds_far)}" fill="#E08A3C" opacity="0.75"/>
  <!-- the far hills paler, as in haze -->
  <path d="M0 {HZ + 1}V372Q40 352 90 366Q150 338 220 370Q260 362 300 392Q330 410 350 {HZ + 1}Z" fill="#B8734A"/>
  <path d="M0 {HZ + 1}V392Q50 374 110 390Q170 372 230 398Q280 402 320 {HZ + 1}Z" fill="#6A3A30"/>
  <rect y="{HZ}" width="{W}" height="{H - HZ}" fill="url(#water)"/>
  <ellipse cx="{SX}" cy="{HZ + 300}" rx="240" ry="300" fill="url(#path)"/>
  <path d="{''.join(ripples)}" stroke="#8A4A22" stroke-width="2" stroke-linecap="round" opacity="0.45"/>
  <ellipse cx="{SX}" cy="{HZ + 4}" rx="120" ry="14" fill="url(#shine)"/>
  <path d="{''.join(glint)}" stroke="#FFFBE0" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M0 {HZ}H340Q260 446 160 450Q60 452 0 446Z" fill="#5A2E20" opacity="0.45"/>
  <path d="M610 {HZ}H920Q870 452 770 456Q670 452 610 {HZ}Z" fill="#4A2418" opacity="0.5"/>
  <path d="M600 {HZ + 1}Q620 418 650 420H880Q910 420 930 {HZ + 1}Z" fill="#2E1A16"/>
  <path d="{trunks}" fill="none" stroke="#2E1A16" stroke-width="5" stroke-linecap="round"/>
  <path d="{crowns}" fill="#2E1A16"/>
</svg>
'''
here = os.path.dirname(os.path.abspath(__file__))
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'assets', 'background.svg')
with open(out, 'w', encoding='utf-8') as file:
    file.write(svg)
