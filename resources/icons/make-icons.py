#!/usr/bin/env python3
"""Writes the program's pictures into nodes/, menu/, smileys/, stars/, commands/ and buttons/.

Run by hand after changing a picture; the build only reads the written files.
Most menu pictures and the folder are copied from Debian's breeze-icon-theme
(LGPL-3+, see LICENSES/); every other picture is drawn here on a 20 by 20 grid.
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BREEZE = '/usr/share/icons/breeze'

INK = '#31363b'
PAPER = '#fcfcfc'
GREY = '#95a5a6'
RED = '#da4453'
GREEN = '#27ae60'
GOLD = '#f1b70f'
BROWN = '#c98b4a'

# Accent colour of each database system's pictures.
ORA, MY, IB, VEL, PG, MS = '#e0584f', '#f08a1c', '#9b59b6', '#16a085', '#2f7fc8', '#6d8a12'


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">\n'
            + body + '</svg>\n')


def rect(x, y, w, h, fill, stroke=INK, rx=1.0, sw=1.0):
    s = 'none' if stroke is None else stroke
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{s}" stroke-width="{sw}"/>\n')


def path(d, fill='none', stroke=INK, sw=1.0, extra=''):
    s = 'none' if stroke is None else stroke
    return (f'<path d="{d}" fill="{fill}" stroke="{s}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}/>\n')


def circle(cx, cy, r, fill, stroke=INK, sw=1.0):
    s = 'none' if stroke is None else stroke
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{s}" stroke-width="{sw}"/>\n'


def text(x, y, t, size, fill=INK, weight='bold', style='normal'):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" font-weight="{weight}" '
            f'font-style="{style}" text-anchor="middle" fill="{fill}">{t}</text>\n')


def shrink(body, s=0.62, x=0.0, y=0.0):
    """The body drawn smaller, its top left corner at (x, y)."""
    return f'<g transform="translate({x} {y}) scale({s})">\n{body}</g>\n'


# ---- glyphs: each fills the 20 by 20 grid, in the accent colour a ----

def g_table(a):
    return (rect(1.5, 3.5, 17, 13, PAPER) + rect(1.5, 3.5, 17, 4, a) +
            path('M2 10.5H18M2 13.5H18M7.5 8V16M12.5 8V16', stroke=GREY))


def g_view(a):
    return (rect(1.5, 3.5, 17, 13, PAPER) + rect(1.5, 3.5, 17, 4, a) +
            path('M4 12.2Q10 6.5 16 12.2Q10 17.5 4 12.2Z', fill=PAPER) + circle(10, 12.2, 2, a, INK, 0.8))


def g_column(a):
    return (rect(1.5, 3.5, 17, 13, PAPER) + rect(7.5, 3.5, 5, 13, a, rx=0) +
            rect(1.5, 3.5, 17, 13, 'none') + path('M2 7.5H18', stroke=INK))


def g_index(a):
    return (rect(2, 3, 10, 3, a, rx=0.5) + rect(2, 8.5, 7.5, 3, a, rx=0.5) + rect(2, 14, 5, 3, a, rx=0.5) +
            path('M15.5 3V16.5M12.8 13.8L15.5 16.8L18.2 13.8', sw=1.6))


def g_cluster(a):
    return (rect(5.5, 1.5, 13, 10, PAPER) + rect(5.5, 1.5, 13, 3, a) +
            rect(1.5, 8.5, 13, 10, PAPER) + rect(1.5, 8.5, 13, 3, a) + path('M2 15H14M8 12V18', stroke=GREY))


def g_sequence(a):
    return rect(1.5, 3.5, 17, 13, PAPER) + text(10, 14.5, '123', 8.5, a)


def g_synonym(a):
    return (rect(1.5, 1.5, 12, 15, PAPER) + path('M4 5H11M4 8H11M4 11H8', stroke=GREY) +
            path('M9 18.5Q9 11.5 16 11.5', stroke=a, sw=2.2) + path('M13.5 8.5L17 11.5L13.5 14.5', stroke=a, sw=2.2))


def gear(cx, cy, r, a, teeth=8):
    pts = []
    for i in range(teeth * 4):
        ang = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.72
        pts.append(f'{cx + rr * math.cos(ang):.2f} {cy + rr * math.sin(ang):.2f}')
    return path('M' + 'L'.join(pts) + 'Z', fill=a) + circle(cx, cy, r * 0.3, PAPER, INK, 0.8)


def g_procedure(a):
    return gear(10, 10, 8.5, a)


def g_function(a):
    return rect(1.5, 1.5, 17, 17, a, rx=3) + text(10, 14.8, 'fx', 10.5, PAPER, style='italic')


def box(front, top):
    return (path('M2 6L10 2.5L18 6L18 15L10 18.5L2 15Z', fill=front) +
            path('M2 6L10 9.5L18 6M10 9.5V18.5', stroke=INK) + path('M2 6L10 2.5L18 6L10 9.5Z', fill=top))


def g_package(a):
    return box(BROWN, '#e0ae72') + path('M6 4.2L14 7.8V10.5', stroke=a, sw=1.8)


def g_package_body(a):
    sheet = rect(5.5, 0.5, 9, 8, PAPER, rx=0.5) + path('M7.5 2.5H12.5M7.5 4.5H12.5', stroke=a, sw=1.1)
    return sheet + path('M2 6L10 9.5L18 6V15L10 18.5L2 15Z', fill=BROWN) + path('M10 9.5V18.5') + \
        path('M2 6L5 4.7M15 4.7L18 6', stroke=INK)


def g_type(a):
    return (path('M2 6L10 2.5L18 6L18 15L10 18.5L2 15Z', fill=a) +
            path('M2 6L10 2.5L18 6L10 9.5Z', fill=PAPER) + path('M10 9.5V18.5', stroke=INK))


def g_type_body(a):
    return g_type(a) + text(6, 14.5, '{}', 6.5, PAPER)


def g_collection(a):
    small = g_type(a)
    return shrink(small, 0.55, 0, 8.5) + shrink(small, 0.55, 9, 8.5) + shrink(small, 0.55, 4.5, 0.5)


def g_coll_table(a):
    return g_type(a) + badge(g_table(a))


def g_varray(a):
    return g_type(a) + badge(rect(1.5, 1.5, 17, 17, PAPER, rx=2) + path('M7 4H4V16H7M13 4H16V16H13', sw=2.4))


def g_java(a):
    return rect(2.5, 1.5, 15, 17, '#a0522d', rx=3) + text(10, 15, 'J', 12, PAPER)


def g_operator(a):
    return (rect(1.5, 1.5, 17, 17, PAPER, rx=3) + path('M5.5 4V10M2.5 7H8.5', stroke=a, sw=2.2) +
            path('M11.5 7H17.5', stroke=a, sw=2.2) + path('M3 15H9', stroke=a, sw=2.2) +
            path('M12 12.5L17 17.5M17 12.5L12 17.5', stroke=a, sw=2.2))


def g_dblink(a):
    return (f'<g transform="rotate(-40 10 10)">' + rect(1.5, 7, 9, 6, 'none', a, rx=3, sw=2.2) +
            rect(9.5, 7, 9, 6, 'none', INK, rx=3, sw=2.2) + '</g>\n')


def g_library(a):
    return (rect(2.5, 3.5, 4, 14, a, rx=0.5) + rect(7, 2.5, 4, 15, '#f1b70f', rx=0.5) +
            path('M12 4.5L15.8 3.4L19 16.8L15.2 17.8Z', fill='#3a9a4a') + path('M1.5 18.5H18.5'))


def g_folder(a, paper=PAPER):
    return (path('M1.5 4.5V16.5H18.5V6.5H9.5L7.5 4.5Z', fill=a) + path('M1.5 8.5H18.5V16.5H1.5Z', fill=a) +
            path('M2.5 8.5H17.5', stroke=paper, sw=0.8))


def page():
    return path('M3.5 1.5H12.5L16.5 5.5V18.5H3.5Z', fill=PAPER) + path('M12.5 1.5V5.5H16.5', fill='#dfe3e6')


def g_file(a):
    return page() + path('M6 8.5H14M6 11H14M6 13.5H14M6 16H11', stroke=a, sw=1.1)


def g_image_file(a):
    return page() + path('M5 16.5L8.5 11L11 14L12.5 12.5L15 16.5Z', fill=a, stroke=None) + circle(12, 8.5, 1.5, GOLD, None)


def g_audio_file(a):
    return page() + path('M8.5 15.5V8.5L14 7.5V14.5', stroke=a, sw=1.4) + circle(7.3, 15.5, 1.6, a, None) + \
        circle(12.8, 14.5, 1.6, a, None)


def g_project(a):
    return (rect(2.5, 2.5, 15, 16.5, BROWN, rx=1.5) + rect(4.5, 4.5, 11, 12.5, PAPER, rx=0.5) +
            rect(7, 1, 6, 3.5, '#7f8c8d', rx=1) + path('M6.5 8H13.5M6.5 10.5H13.5M6.5 13H11', stroke=a, sw=1.2))


def g_directory(a):
    return g_folder('#bdc3c7') + path('M6 13H14M11 10L14 13L11 16', stroke=a, sw=1.8)


def g_trigger(a):
    bolt = GREY if a == GREY else GOLD
    return (rect(1.5, 11.5, 10, 7, PAPER) + rect(1.5, 11.5, 10, 2.5, a) +
            path('M14.5 1L8 9.5H12.5L10.5 17L18 7.5H13.5Z', fill=bolt))


def key(a, x=0.0, y=0.0, s=1.0):
    body = (circle(5.5, 10, 4, a) + circle(4.5, 10, 1.2, PAPER, None) +
            path('M9.5 8.5H18.5V11.5H17V13.5H15V11.5H13.5V13H11.5V11.5H9.5Z', fill=a))
    return shrink(body, s, x, y) if s != 1.0 or x or y else body


def table_key(colour, a):
    return rect(1.5, 14.5, 17, 4, a) + key(colour, 0, -3)


def g_primary(a):
    return table_key(GOLD, a)


def g_unique(a):
    return table_key('#6ab0de', a)


def g_foreign(a):
    return (rect(1.5, 14.5, 9, 4, a) + key(GREEN, 0, -3) +
            path('M11 16.5H18.5M16 14.3L18.5 16.5L16 18.7', stroke=INK, sw=1.4))


def g_check(a):
    return rect(1.5, 1.5, 17, 17, PAPER, rx=3) + path('M4.5 10.5L8.5 14.5L15.5 5.5', stroke=a, sw=2.6)


def g_constraints(a):
    return path('M10 1.5L17.5 4.5V9.5Q17.5 15.5 10 18.5Q2.5 15.5 2.5 9.5V4.5Z', fill=a) + \
        path('M6.5 10L9 12.5L13.5 7', stroke=PAPER, sw=1.8)


def g_reference(a):
    return key(GOLD, 0, -3.5) + path('M3 16.5H15M12 13.8L15 16.5L12 19', stroke=a, sw=1.7)


def g_referenced_by(a):
    return key(GOLD, 0, -3.5) + path('M15 16.5H3M6 13.8L3 16.5L6 19', stroke=a, sw=1.7)


def g_argument(a):
    return path('M13 3Q10 10 13 17M16.5 3Q19.5 10 16.5 17', sw=1.4) + path('M1.5 10H12M8.5 6.5L12 10L8.5 13.5', stroke=a, sw=2)


def g_return(a):
    return path('M4 3Q1 10 4 17M7.5 3Q10.5 10 7.5 17', sw=1.4) + path('M7 10H18.5M15 6.5L18.5 10L15 13.5', stroke=a, sw=2)


def g_snapshot(a):
    return g_table(a) + badge(clock_body())


def clock_body():
    return circle(10, 10, 8, PAPER, INK, 1.8) + path('M10 5V10L13.5 12', sw=1.8)


def g_snapshot_logs(a):
    return (rect(2.5, 1.5, 12, 16, PAPER) + path('M5 5H12M5 8H12M5 11H9', stroke=GREY)) + badge(clock_body())


def person(a, x=0.0, s=1.0):
    body = circle(10, 6, 4, a) + path('M2.5 18.5Q2.5 11 10 11Q17.5 11 17.5 18.5Z', fill=a)
    return shrink(body, s, x, 20 - 20 * s) if s != 1.0 else body


def g_user(a):
    return person(a)


def g_group(a):
    return person(GREY, 7, 0.7) + person(a, 0, 0.8)


def g_role(a):
    return person(a) + path('M6 3.5L10 1L14 3.5V5H6Z', fill=GOLD, sw=0.8)


def g_profile(a):
    return (rect(1.5, 3.5, 17, 13, PAPER, rx=1.5) + circle(6.5, 8.5, 2.2, a) +
            path('M3 14.5Q3 11.2 6.5 11.2Q10 11.2 10 14.5Z', fill=a) + path('M11.5 8H16.5M11.5 11H16.5M11.5 14H15', stroke=GREY))


def g_schema(a):
    return g_folder('#bdc3c7') + shrink(person(a), 0.5, 5, 8)


def g_grants_received(a):
    return key(GOLD, 4, 0) + path('M1.5 5H8M5.5 2.5L8 5L5.5 7.5', stroke='#2f7fc8', sw=1.8)


def g_grants_made(a):
    return key(GOLD, 0, 0) + path('M12 5H18.5M16 2.5L18.5 5L16 7.5', stroke=GREEN, sw=1.8)


def tiny_box(x, y, fill):
    return rect(x, y, 7, 5, fill, rx=0.8)


def g_dependent_on(a):
    return tiny_box(1.5, 1.5, PAPER) + tiny_box(11.5, 13.5, a) + path('M15 13V8.5Q15 4 9.5 4', sw=1.4) + \
        path('M11.5 2L9 4L11.5 6', sw=1.4)


def g_dependent_objects(a):
    return tiny_box(1.5, 1.5, a) + tiny_box(11.5, 13.5, PAPER) + path('M5 7V12Q5 16 11 16', sw=1.4) + \
        path('M8.5 13.8L11 16L8.5 18.2', sw=1.4)


def drum(a):
    return (path('M3 4.5V15.5Q10 19.5 17 15.5V4.5', fill=a) + '<ellipse cx="10" cy="4.5" rx="7" ry="2.8" '
            f'fill="{PAPER}" stroke="{INK}"/>\n' + path('M3 8.5Q10 12.5 17 8.5M3 12Q10 16 17 12', stroke=PAPER, sw=0.9))


def g_tablespace(a):
    return shrink(drum(a), 0.62, 0, 7.5) + shrink(drum(a), 0.62, 7.5, 0.5)


def g_datafiles(a):
    return (rect(2.5, 1.5, 12, 16, PAPER) + path('M5 5H12M5 8H12', stroke=GREY)) + badge(drum(a))


def g_rollback(a):
    return path('M4.5 12A6 6 0 1 0 6 5.5', stroke=a, sw=2.4) + path('M2 4.5L6.5 5L6 9.5', stroke=a, sw=2.4)


def g_free_space(a):
    return circle(10, 10, 8, PAPER) + path('M10 10V2A8 8 0 0 1 17.5 12.7Z', fill=a)


def g_session_privs(a):
    return key(GOLD) + badge(path('M4 10.5L8.5 15L16.5 5', stroke=GREEN, sw=4))


def g_resource_limits(a):
    return (path('M2 15A8 8 0 1 1 18 15Z', fill=PAPER) + path('M10 15L14.5 7.5', stroke=a, sw=2) +
            circle(10, 15, 1.5, INK, None) + path('M4.5 11.5L5.7 12.2M10 5.5V6.8M15.5 11.5L14.3 12.2', stroke=GREY))


def g_quotas(a):
    return (rect(2.5, 9, 4, 9, a, rx=0.4) + rect(8, 5, 4, 13, a, rx=0.4) + rect(13.5, 11, 4, 7, a, rx=0.4) +
            path('M1.5 3.5H18.5', stroke=RED, sw=1.4, extra=' stroke-dasharray="2 1.2"'))


def g_domain(a):
    return path('M2 5.5V11.5L9.5 18.5L18 10L11 2.5H5Z', fill=a) + circle(6, 6.5, 1.5, PAPER)


def g_exception(a):
    return path('M10 2L18.5 17.5H1.5Z', fill=a) + path('M10 7.5V12.5', stroke=PAPER, sw=2) + circle(10, 15, 1.1, PAPER, None)


def g_rule(a):
    return (rect(2.5, 1.5, 15, 17, PAPER) + path('M5 6L6.5 7.5L9 4.5M5 11L6.5 12.5L9 9.5M5 16L6.5 17.5L9 14.5',
                                                stroke=a, sw=1.4) + path('M11 6H15M11 11H15M11 16H14', stroke=GREY))


def g_aggregate(a):
    return rect(1.5, 1.5, 17, 17, PAPER, rx=3) + path('M15 4.5H5L10.5 10L5 15.5H15', stroke=a, sw=2.2)


def g_language(a):
    return path('M2 3.5H18V13.5H9L5 17.5V13.5H2Z', fill=PAPER) + text(10, 11.5, 'abc', 6.5, a)


def g_filter(a):
    return path('M1.5 2.5H18.5L12 10V17.5L8 15.5V10Z', fill=a)


def g_connection(a):
    return drum(a) + badge(circle(10, 10, 7, GREEN, INK, 2) + path('M6.5 10L9 12.5L13.5 7.5', stroke=PAPER, sw=2.6))


def g_database(a):
    return drum(a)


def g_spare(a):
    return g_type(GREY)  # an image no node uses


# The steps of an explained plan: the statement, a nested loop, an and-equal merge, a full table
# scan; an index step shows the index picture.
def g_plan_statement(a):
    return (rect(3.5, 1.5, 13, 17, PAPER) + rect(3.5, 1.5, 13, 4, a) +
            path('M6 9H14M6 12H14M6 15H11', stroke=GREY))


def g_nested_loops(a):
    return (path('M9 6.5A4 4 0 1 0 9 13.5', stroke=a, sw=1.8) + path('M11 6.5A4 4 0 1 1 11 13.5', stroke=INK, sw=1.8) +
            path('M7.5 4.5L9.5 6.5L7.5 8.5', stroke=a, sw=1.6) + path('M12.5 11.5L10.5 13.5L12.5 15.5', sw=1.6))


def g_and_equal(a):
    return (path('M2.5 4.5Q9 4.5 10 10M2.5 15.5Q9 15.5 10 10', stroke=a, sw=1.6) + rect(11, 6, 7, 8, PAPER) +
            path('M12.8 8.8H16.2M12.8 11.2H16.2', sw=1.4))


def g_full_scan(a):
    return g_table(a) + path('M3 12H16.5M14 9.5L16.8 12L14 14.5', stroke=RED, sw=1.8)


def g_placeholder(a):
    return path('M5 2.5H15M5 17.5H15M6 2.5Q6 7.5 10 10Q14 12.5 14 17.5H6Q6 12.5 10 10Q14 7.5 14 2.5',
                fill=PAPER, stroke=GREY, sw=1.4) + path('M8 16.5H12L10 13.5Z', fill=GREY, stroke=None)


def g_clone_overlay(a):
    return (rect(0.5, 11.5, 8, 8, PAPER, INK, rx=1) +
            path('M2.5 17.5Q2.5 14 6.5 14M4.8 12.3L6.5 14L4.8 15.7', stroke='#2f7fc8', sw=1.3))


def g_none(a):
    return path('M4 4L16 16M16 4L4 16', stroke=RED, sw=3)


def g_table_badge(a, b):
    return g_table(a) + badge(b)


def badge(body):
    """A small picture over the lower right corner, with a light halo."""
    return (circle(14.5, 14.5, 5.6, PAPER, None) + shrink(body, 0.5, 9.5, 9.5))


CROSS = circle(10, 10, 8, RED, PAPER, 1.5) + path('M6.5 6.5L13.5 13.5M13.5 6.5L6.5 13.5', stroke=PAPER, sw=2.6)
GEAR = gear(10, 10, 9, '#7f8c8d')
MINUS = circle(10, 10, 8, '#7f8c8d', PAPER, 1.5) + path('M5.5 10H14.5', stroke=PAPER, sw=2.6)
CUBE = g_type('#8e6fb8')



# ---- command pictures: drawn on a 16 by 16 grid and written for the menus (16) and the tool
# bars (18); every line is put on the pixel grid of its size, so both stay sharp ----

BINK = '#232629'   # the Breeze pictures' ink
BLUE = '#3daee9'
ORANGE = '#f67400'


class Grid:
    """A 16-pixel design placed on a square of the given size."""

    def __init__(self, size):
        self.size = size
        self.k = size / 16.0

    def c(self, u):
        """The centre of the pixel that holds design coordinate u (a 1-pixel line's place)."""
        return math.floor(u * self.k) + 0.5

    def e(self, u):
        """The pixel edge nearest design coordinate u (a filled shape's border)."""
        return round(u * self.k)

    def s(self, u):
        """A length, scaled."""
        return round(u * self.k * 100) / 100

    def line(self, *pts, colour=BINK, w=1.0, fill='none', close=False):
        snap = self.c if w % 2 == 1 else self.e
        d = 'M' + ' L'.join(f'{snap(x):g} {snap(y):g}' for x, y in zip(pts[::2], pts[1::2]))
        return path(d + ('Z' if close else ''), fill=fill, stroke=colour, sw=w)

    def shape(self, *pts, fill=BINK):
        d = 'M' + ' L'.join(f'{self.e(x):g} {self.e(y):g}' for x, y in zip(pts[::2], pts[1::2]))
        return path(d + 'Z', fill=fill, stroke=None)

    def box(self, x, y, w, h, fill='none', stroke=BINK, rx=0.0):
        """A rectangle whose outline runs through the pixels x..x+w, y..y+h (centres)."""
        x0, y0, x1, y1 = self.c(x), self.c(y), self.c(x + w), self.c(y + h)
        return rect(f'{x0:g}', f'{y0:g}', f'{x1 - x0:g}', f'{y1 - y0:g}', fill, stroke, rx=self.s(rx))

    def block(self, x, y, w, h, fill=BINK):
        """A filled rectangle from edge (x, y) to edge (x + w, y + h)."""
        x0, y0, x1, y1 = self.e(x), self.e(y), self.e(x + w), self.e(y + h)
        return rect(x0, y0, x1 - x0, y1 - y0, fill, None, rx=0)

    def dot(self, cx, cy, r, fill=BINK, stroke=None):
        return circle(f'{self.s(cx):g}', f'{self.s(cy):g}', f'{self.s(r):g}', fill, stroke)

    def curve(self, d, colour=BINK, w=1.0, fill='none'):
        """A path of design coordinates, scaled (curves need no snapping; arc flags stay)."""
        out = []
        for letter, numbers in re.findall(r'([MLHVQCAZ])([^MLHVQCAZ]*)', d):
            values = [float(v) for v in re.findall(r'-?\d+(?:\.\d+)?', numbers)]
            if letter == 'A':
                values = [v if i % 7 in (2, 3, 4) else self.s(v) for i, v in enumerate(values)]
            else:
                values = [self.s(v) for v in values]
            out.append(letter + ' '.join(f'{v:g}' for v in values))
        return path(''.join(out), fill=fill, stroke=colour, sw=w)


def arrow(g, column, tail, tip, colour=BINK, across=False):
    """An arrow along pixel column (or, across, pixel row) 'column', from 'tail' to its head's tip
    at the pixel edge 'tip'; the head is 7 pixels wide and 4 (5 at 18 pixels) long."""
    centre = g.c(column + 0.5)
    point = g.e(tip)
    length = round(4 * g.k)
    base = point - length if tip > tail else point + length
    half = 3.5
    stem = (g.c(tail + 0.5 if tail < tip else tail - 0.5), base + (0.5 if tip > tail else -0.5))
    if across:
        return (path(f'M{stem[0]:g} {centre:g}H{stem[1]:g}', stroke=colour) +
                path(f'M{base:g} {centre - half:g}L{point:g} {centre:g}L{base:g} {centre + half:g}Z', fill=colour,
                     stroke=None))
    return (path(f'M{centre:g} {stem[0]:g}V{stem[1]:g}', stroke=colour) +
            path(f'M{centre - half:g} {base:g}L{centre:g} {point:g}L{centre + half:g} {base:g}Z', fill=colour,
                 stroke=None))


def magnifier(g, x=0.0, y=0.0, r=4.0):
    cx, cy = x + 1.5 + r, y + 1.5 + r
    return (g.dot(cx, cy, r, PAPER, BINK) +
            g.line(cx + r * 0.7, cy + r * 0.7, cx + r * 0.7 + 4, cy + r * 0.7 + 4, w=2.0))


def ribbon(g, x=4.0, w=7.0, top=1.5, bottom=14.5, colour=BLUE):
    return g.line(x + 0.5, top, x + w + 0.5, top, x + w + 0.5, bottom, x + w / 2 + 0.5, bottom - 3,
                  x + 0.5, bottom, colour=BINK, fill=colour, close=True)


def window_frame(g):
    """A window with its title bar: the frame of the docking windows' pictures."""
    return g.box(1.5, 2.5, 13, 11, PAPER) + g.block(2, 3, 12, 2, BINK)


def c_options(g):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        ang = 2 * math.pi * (i + 0.5) / (teeth * 4)
        rr = 7.0 if (i % 4) in (0, 1) else 5.2
        pts.append(f'{g.s(8 + rr * math.cos(ang)):g} {g.s(8 + rr * math.sin(ang)):g}')
    hole = g.s(2.2)
    cx = g.s(8)
    d = ('M' + 'L'.join(pts) + 'Z' +
         f'M{cx + hole:g} {cx:g}A{hole:g} {hole:g} 0 1 0 {cx - hole:g} {cx:g}A{hole:g} {hole:g} 0 1 0 {cx + hole:g} {cx:g}Z')
    return path(d, fill=BINK, stroke=None, extra=' fill-rule="evenodd"')


def drum_outline(g, x=1.5, w=9.0, top=2.5, bottom=12.5, fill=PAPER):
    rx, ry = w / 2, 1.5
    cx = x + rx
    body = (f'M{x} {top + ry}V{bottom - ry}A{rx} {ry} 0 0 0 {x + w} {bottom - ry}V{top + ry}'
            f'A{rx} {ry} 0 0 0 {x} {top + ry}Z')
    rim = f'M{x} {top + ry}A{rx} {ry} 0 0 0 {x + w} {top + ry}'
    return g.curve(body, fill=fill) + g.curve(rim) + g.curve(
        f'M{x} {top + ry + 3.5}A{rx} {ry} 0 0 0 {x + w} {top + ry + 3.5}')


def plus_badge16(g):
    return (g.dot(12.5, 12.5, 3.5, GREEN) + g.line(12.5, 10.5, 12.5, 14.5, colour=PAPER) +
            g.line(10.5, 12.5, 14.5, 12.5, colour=PAPER))


def c_connect(g):
    return drum_outline(g) + plus_badge16(g)


def c_sql_window(g):
    return (window_frame(g) + g.line(4.5, 7.5, 6.5, 9.5, 4.5, 11.5, w=1.0) +
            g.line(8.5, 11.5, 11.5, 11.5, colour=BLUE))


def c_database_size(g):
    cx, cy, r = 8, 8, 6.5
    wedge = f'M{cx} {cy}V{cy - r}A{r} {r} 0 0 1 {cx + r} {cy}Z'
    return (g.curve(f'M{cx - r} {cy}A{r} {r} 0 1 0 {cx + r} {cy}A{r} {r} 0 1 0 {cx - r} {cy}Z', fill=PAPER) +
            g.curve(wedge, fill=BLUE))


def c_redo(g):
    return g.curve('M2.5 13.5V9.5A4.5 4.5 0 0 1 7 5H11', w=1.0) + arrow(g, 4, 10, 15, across=True)


def c_find(g):
    return magnifier(g, 0, 0, 4.5)


def c_find_next(g):
    return magnifier(g, -0.5, -0.5, 3.0) + arrow(g, 13, 2, 15)


def c_find_previous(g):
    return magnifier(g, -0.5, -0.5, 3.0) + arrow(g, 13, 14, 1)


def c_replace(g):
    pencil = g.shape(9, 15, 9, 13, 14, 8, 16, 10, 11, 15, fill=ORANGE) + g.shape(8, 16, 9, 13, 11, 15, fill=BINK)
    return magnifier(g, -0.5, -0.5, 3.5) + pencil


def c_bookmark(g):
    return ribbon(g)


def c_bookmark_next(g):
    return ribbon(g, 1, 7) + arrow(g, 12, 2, 15)


def c_bookmark_previous(g):
    return ribbon(g, 1, 7) + arrow(g, 12, 14, 1)


def c_bookmark_clear(g):
    return ribbon(g, 1, 7) + g.line(10.5, 9.5, 14.5, 13.5, colour=RED, w=2.0) + \
        g.line(14.5, 9.5, 10.5, 13.5, colour=RED, w=2.0)


def code_lines(g, x0=1.5, x1=14.5, rows=(3.5, 6.5, 9.5, 12.5)):
    return ''.join(g.line(x0, y, x1, y, colour=GREY) for y in rows)


def c_run_to_cursor(g):
    cursor = g.line(13.5, 3.5, 13.5, 12.5) + g.line(12.5, 2.5, 14.5, 2.5) + g.line(12.5, 13.5, 14.5, 13.5)
    return arrow(g, 8, 1, 12, GREEN, across=True) + cursor


def step_target(g, x=7.5):
    return g.dot(x + 0.5, 13.5, 2, BINK)


def c_step_over(g):
    return g.curve('M2.5 10.5V8A5.5 5 0 0 1 13.5 8', w=1.0) + arrow(g, 13, 8, 12) + step_target(g)


def c_step_into(g):
    return arrow(g, 7, 1, 11) + step_target(g)


def c_step_out(g):
    return arrow(g, 7, 11, 1) + step_target(g)


def auto_mark(g):
    return g.shape(1, 10, 1, 16, 5, 13, fill=GREEN)


def c_auto_step_over(g):
    return (g.curve('M4.5 10.5V8A4.5 4.5 0 0 1 13.5 8', w=1.0) + arrow(g, 13, 8, 12) + step_target(g, 9.5) +
            auto_mark(g))


def c_auto_step_into(g):
    return arrow(g, 9, 1, 11) + step_target(g, 9.5) + auto_mark(g)


def c_breakpoint(g):
    return code_lines(g, 8.5, 14.5, (4.5, 8.5, 12.5)) + g.dot(4, 8.5, 3.5, RED, BINK)


def c_save_object(g):
    floppy = (g.line(1.5, 1.5, 11.5, 1.5, 14.5, 4.5, 14.5, 14.5, 1.5, 14.5, fill=PAPER, close=True) +
              g.box(4.5, 1.5, 6, 4) + g.block(8, 3, 2, 2))
    cube = (g.shape(8, 10, 12, 8, 16, 10, 16, 14, 12, 16, 8, 14, fill=BLUE) +
            g.line(8.5, 10.5, 12, 12.5, 15.5, 10.5, colour=PAPER) + g.line(12, 12.5, 12, 15.5, colour=PAPER))
    return floppy + cube


def page16(g, x=2.5, w=9.0):
    return g.line(x, 1.5, x + w - 3, 1.5, x + w, 4.5, x + w, 14.5, x, 14.5, fill=PAPER, close=True)


def c_extract(g):
    return page16(g, 1.5, 9) + code_lines(g, 3.5, 7.5, (5.5, 8.5, 11.5)) + arrow(g, 10, 8, 16, GREEN, across=True)


def c_plsql_to_c(g):
    letter_c = g.curve('M15.5 6A3.5 3.5 0 1 0 15.5 13', w=2.0, colour=BLUE)
    return page16(g, 0.5, 7) + code_lines(g, 2.5, 5.5, (5.5, 8.5, 11.5)) + arrow(g, 9, 7, 11, across=True) + letter_c


def c_profiler(g):
    return (g.curve('M2 9.5A6 6 0 1 0 14 9.5A6 6 0 1 0 2 9.5Z', fill=PAPER) + g.block(6.5, 1, 3, 1.5) +
            g.block(7.5, 2, 1, 1.5) + g.line(8.5, 9.5, 8.5, 5.5, colour=RED) + g.line(8.5, 9.5, 11.5, 9.5))


def c_debugger(g):
    body = g.curve('M4.5 9.5A3.5 5 0 1 0 11.5 9.5A3.5 5 0 1 0 4.5 9.5Z', fill=PAPER)
    head = g.curve('M5.5 4.5A2.5 2 0 0 1 10.5 4.5Z', fill=BINK)
    legs = (g.line(1.5, 6.5, 4.5, 7.5) + g.line(1.5, 10.5, 4.5, 10.5) + g.line(1.5, 14.5, 4.5, 12.5) +
            g.line(14.5, 6.5, 11.5, 7.5) + g.line(14.5, 10.5, 11.5, 10.5) + g.line(14.5, 14.5, 11.5, 12.5))
    return legs + body + head + g.line(8.5, 7.5, 8.5, 13.5, colour=RED) + \
        g.line(5.5, 0.5, 6.5, 2.5) + g.line(11.5, 0.5, 10.5, 2.5)


def c_workspace_window(g):
    return (window_frame(g) + g.line(6.5, 5.5, 6.5, 13.5) + g.block(3, 7, 2, 1, BLUE) + g.block(4, 9, 2, 1, BLUE) +
            g.block(4, 11, 2, 1, BLUE))


def c_watchlist_window(g):
    eye = g.curve('M3.5 9.5Q8 5 12.5 9.5Q8 14 3.5 9.5Z', fill=PAPER) + g.dot(8, 9.5, 1.8, BLUE)
    return window_frame(g) + eye


def c_breakpoints_window(g):
    return (window_frame(g) + g.dot(5, 8.5, 1.5, RED) + g.dot(5, 11.5, 1.5, RED) +
            g.line(7.5, 8.5, 12.5, 8.5, colour=GREY) + g.line(7.5, 11.5, 12.5, 11.5, colour=GREY))


def c_callstack_window(g):
    return (window_frame(g) + g.block(3, 7, 10, 2, BLUE) + g.block(4, 9.5, 8, 1.5, GREY) +
            g.block(5, 11.5, 6, 1.5, GREY))


def c_macro(g):
    keycap = g.box(0.5, 4.5, 11, 10, PAPER, rx=1.5) + g.box(2.5, 6.5, 7, 5, 'none', GREY, rx=0.5)
    return keycap + g.dot(12, 4, 3.5, RED, BINK)


def c_mail(g):
    envelope = g.box(1.5, 3.5, 13, 9, PAPER, rx=0.5)
    return envelope + g.line(1.5, 3.5, 8, 9, 14.5, 3.5) + g.line(1.5, 12.5, 6, 7.5) + g.line(14.5, 12.5, 10, 7.5)


def statement_page(g):
    """The SQL window's statement: a page of code lines."""
    return page16(g, 1.5, 9) + code_lines(g, 3.5, 7.5, (5.5, 8.5, 11.5))


def c_execute_line(g):
    return (page16(g, 1.5, 9) + code_lines(g, 3.5, 7.5, (5.5, 11.5)) + g.line(3.5, 8.5, 7.5, 8.5, colour=BLUE, w=1.0) +
            g.shape(10, 5, 16, 8.5, 10, 12, fill=GREEN))


def c_cancel_statement(g):
    stop = g.shape(11, 8, 14, 8, 16, 10, 16, 13, 14, 15, 11, 15, 9, 13, 9, 10, fill=RED)
    return statement_page(g) + stop + g.block(11, 11, 3, 1, PAPER)


def c_commit(g):
    tick = g.curve('M9.5 11.5L11.5 13.5L15 9', colour=GREEN, w=2.0)
    return drum_outline(g) + g.dot(12.5, 11.5, 3.8, PAPER) + tick


def c_rollback(g):
    back = g.curve('M15 14.5V12A3 3 0 0 0 12 9H10', colour=ORANGE, w=1.5)
    head = g.shape(8, 9, 11, 6.5, 11, 11.5, fill=ORANGE)
    return drum_outline(g) + g.dot(12.5, 11.5, 3.8, PAPER) + back + head


def c_watchdog(g):
    shield = g.curve('M8 1.5L14 3.5V8A7 7 0 0 1 8 14.5A7 7 0 0 1 2 8V3.5Z', fill=PAPER)
    eye = g.curve('M4.5 8Q8 4.5 11.5 8Q8 11.5 4.5 8Z', fill=PAPER) + g.dot(8, 8, 1.5, BLUE)
    return shield + eye


# Command pictures by the name the command table gives them (and the About dialog's mail link).
COMMANDS = {
    'options': c_options, 'connect': c_connect, 'sql-window': c_sql_window, 'database-size': c_database_size,
    'redo': c_redo, 'find': c_find, 'find-next': c_find_next, 'find-previous': c_find_previous,
    'replace': c_replace, 'bookmark': c_bookmark, 'bookmark-next': c_bookmark_next,
    'bookmark-previous': c_bookmark_previous, 'bookmark-clear': c_bookmark_clear,
    'run-to-cursor': c_run_to_cursor, 'step-over': c_step_over, 'step-into': c_step_into,
    'step-out': c_step_out, 'auto-step-over': c_auto_step_over, 'auto-step-into': c_auto_step_into,
    'breakpoint': c_breakpoint, 'save-object': c_save_object, 'extract': c_extract,
    'plsql-to-c': c_plsql_to_c, 'profiler': c_profiler, 'debugger': c_debugger,
    'workspace-window': c_workspace_window, 'watchlist-window': c_watchlist_window,
    'breakpoints-window': c_breakpoints_window, 'callstack-window': c_callstack_window, 'macro': c_macro, 'mail': c_mail,
    'execute-line': c_execute_line, 'cancel-statement': c_cancel_statement, 'commit': c_commit,
    'rollback': c_rollback, 'watchdog': c_watchdog,
}
COMMAND_SIZES = (16, 18)


def command(name, size):
    body = COMMANDS[name](Grid(size))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n' + body + '</svg>\n')


# Node pictures by image index: a theme file, or (glyph, accent colour) with an optional badge:
# 'x' does not compile or cannot connect, 's' belongs to the system, 'off' disabled or offline.
NODES = {
    0: (g_schema, ORA), 1: (g_procedure, ORA), 2: (g_function, ORA), 3: (g_package, ORA),
    4: (g_package_body, ORA), 5: (g_procedure, ORA, 'x'), 6: (g_function, ORA, 'x'), 7: (g_package, ORA, 'x'),
    8: (g_package_body, ORA, 'x'), 9: (g_table, ORA), 10: (g_trigger, ORA), 11: (g_index, ORA),
    12: (g_cluster, ORA), 13: (g_view, ORA), 14: (g_sequence, ORA), 15: (g_synonym, ORA), 16: (g_snapshot, ORA),
    17: (g_dblink, ORA), 18: (g_column, ORA), 19: (g_constraints, ORA), 20: (g_grants_received, ORA),
    21: (g_dependent_on, ORA), 22: (g_dependent_objects, ORA), 23: (g_connection, ORA),
    24: (g_database, ORA, 'x'), 25: (g_library, ORA), 26: (g_check, GREEN), 27: (g_primary, ORA),
    28: (g_foreign, ORA), 29: (g_unique, ORA), 30: (g_check, GREY, 'off'), 31: (g_primary, GREY, 'off'),
    32: (g_foreign, GREY, 'off'), 33: (g_unique, GREY, 'off'), 34: (g_type, ORA),
    35: (g_type_body, ORA), 36: (lambda a: g_table_badge(a, CUBE), ORA), 37: (g_collection, ORA),
    38: (g_java, ORA), 41: (g_directory, ORA), 42: (g_project, '#2f7fc8'),
    43: ('places/32/folder-yellow.svg',), 44: (g_placeholder, GREY), 45: (g_view, ORA, 'x'), 46: (g_reference, ORA),
    47: (g_connection, MY), 48: (g_trigger, ORA, 'x'), 49: (g_grants_made, ORA), 50: (g_referenced_by, ORA),
    51: (g_argument, ORA), 52: (g_return, ORA), 53: (g_snapshot_logs, ORA), 54: (g_database, MY, 'x'),
    55: (g_database, MY), 56: (g_file, GREY), 57: (lambda a: g_type(a) + badge(gear(10, 10, 9, INK)), ORA),
    58: (g_type, ORA, 'x'), 59: (g_type_body, ORA, 'x'), 60: (g_coll_table, ORA), 61: (g_varray, ORA),
    62: (lambda a: g_column(a) + badge(CUBE), ORA), 63: (g_java, ORA, 'x'), 64: (g_tablespace, ORA),
    65: (g_datafiles, ORA), 66: (g_rollback, ORA), 67: (g_resource_limits, ORA), 68: (g_quotas, ORA),
    69: (g_session_privs, ORA), 70: (g_free_space, ORA), 71: (g_profile, ORA), 72: (g_clone_overlay, None),
    73: (g_user, ORA), 74: (g_plan_statement, ORA), 75: (g_nested_loops, ORA), 76: (g_and_equal, ORA),
    77: (g_full_scan, ORA), 78: (g_index, ORA), 79: (g_none, None), 80: (lambda a: g_index(a) + badge(g_cluster(a)), ORA),
    81: (lambda a: g_index(a) + badge(g_function('#7f8c8d')), ORA), 82: (g_table, IB, 's'), 83: (g_index, IB, 's'),
    84: (g_domain, IB), 85: (g_domain, IB, 's'), 86: (g_procedure, IB, 's'), 87: (g_trigger, IB, 's'),
    88: (g_sequence, IB, 's'), 89: (g_operator, ORA), 90: (g_trigger, GREY, 'off'), 91: (g_connection, IB),
    92: (g_table, MY), 93: (g_table, IB), 94: (g_user, MY), 95: (g_column, MY), 96: (g_column, IB),
    97: (g_index, MY), 98: (g_index, IB), 99: (g_role, IB), 100: (g_trigger, GREY, 'x'), 101: (g_spare, None),
    102: (g_connection, VEL), 103: (g_database, VEL), 104: (g_tablespace, GREY, 'off'), 105: (g_view, IB),
    106: (g_procedure, IB), 107: (g_trigger, IB), 108: (g_sequence, IB), 109: (g_spare, None),
    110: (g_user, VEL), 111: (g_table, VEL), 112: (g_view, VEL), 113: (g_procedure, VEL), 114: (g_column, VEL),
    115: (g_index, VEL), 116: (g_function, VEL), 117: (g_filter, VEL), 118: (g_dependent_objects, IB),
    119: (lambda a: g_folder('#f5d36a') + badge(key(GOLD)), IB), 120: (g_constraints, IB), 121: (g_check, IB),
    122: (g_unique, IB), 123: (g_foreign, IB), 124: (g_reference, IB), 125: (g_referenced_by, IB),
    126: (g_primary, IB), 127: (g_dependent_on, IB), 128: (g_exception, '#f08a1c'),
    129: (g_exception, '#f08a1c', 's'), 130: (g_image_file, GREEN),
    131: (g_audio_file, '#2f7fc8'), 132: (g_connection, PG), 133: (g_aggregate, PG),
    134: (g_database, PG), 135: (g_function, PG), 136: (g_group, PG), 137: (g_language, PG),
    138: (g_database, PG, 'x'), 139: (g_operator, PG), 140: (g_sequence, PG), 141: (g_table, PG),
    142: (g_type, PG), 143: (g_user, PG), 144: (g_view, PG), 145: (g_connection, MS),
    146: (g_database, IB, 'x'), 147: (g_database, VEL, 'x'), 148: (g_database, MS, 'x'),
    149: (g_column, PG), 150: (g_constraints, PG), 151: (g_check, PG), 152: (g_trigger, PG),
    153: (g_index, PG), 154: (g_rule, PG), 155: (g_table, MS), 156: (g_view, MS), 157: (g_procedure, MS),
    158: (g_role, MS), 159: (g_rule, MS), 160: (g_user, MS), 161: (g_column, MS), 162: (g_database, MS),
}
# Pictures that show the same thing share one file.
NODE_SAME = {39: 38, 40: 38, 78: 11, 109: 101}

# Menu pictures: a theme file or a drawn glyph with its accent.
MENU = {
    1: 'actions/16/network-disconnect.svg', 2: 'actions/16/view-refresh.svg',
    3: 'actions/16/view-process-all.svg', 4: 'actions/16/edit-find.svg', 5: 'actions/16/table.svg',
    6: 'actions/16/edit-copy-path.svg', 7: 'actions/16/draw-text.svg', 8: 'actions/16/object-locked.svg',
    9: 'actions/16/list-add.svg', 10: 'actions/16/document-edit.svg', 11: 'actions/16/edit-delete.svg',
    12: 'actions/16/media-playback-start.svg', 13: 'actions/16/tools-check-spelling.svg',
    14: 'actions/16/edit-copy.svg', 15: 'actions/16/view-close.svg', 16: 'actions/16/edit-cut.svg',
    17: 'actions/16/edit-paste.svg', 18: 'actions/16/document-close.svg', 19: 'actions/16/document-print.svg',
    20: 'actions/16/document-save.svg', 21: 'actions/16/view-fullscreen.svg', 22: 'actions/16/window-close.svg',
    23: 'actions/16/edit-clear-all.svg', 24: 'actions/16/document-save-all.svg', 25: 'actions/16/window-new.svg',
    26: 'actions/16/window-duplicate.svg', 27: 'actions/16/view-split-top-bottom.svg',
    28: 'actions/16/view-split-left-right.svg', 29: 'actions/16/go-next.svg', 31: 'actions/16/view-list-tree.svg',
    32: 'places/16/folder-network.svg', 33: 'actions/16/system-users.svg', 34: 'actions/16/help-whatsthis.svg',
    35: 'actions/16/media-playlist-play.svg', 36: 'actions/16/media-playback-stop.svg',
    37: 'actions/16/view-process-system.svg', 38: 'actions/16/view-statistics.svg',
    39: (g_database, ORA), 40: (g_database, MY), 41: (g_database, IB), 42: (g_database, VEL),
    43: (g_database, PG), 44: (g_database, MS), 45: 'actions/16/edit-undo.svg', 46: 'macro',
}
MENU_SAME = {30: 29}


def theme(name):
    """A theme file, or None when the theme is not installed (its copy already written stays)."""
    os.makedirs(os.path.join(HERE, 'buttons'), exist_ok=True)
    for caption, glyph in BUTTONS.items():
        for state in BUTTON_STATES:
            write('buttons', f'{caption}{state}.svg', button(glyph, state))
    if not os.path.isdir(BREEZE):
        return None
    with open(os.path.join(BREEZE, name)) as f:
        s = f.read()
    colour = re.search(r'\.ColorScheme-Text\s*\{\s*color:\s*(#[0-9a-fA-F]+)', s)
    # Qt's renderer takes no style sheets: write the theme's text colour in place.
    s = re.sub(r'<defs[^>]*>\s*<style.*?</style>\s*</defs>', '', s, flags=re.S)
    s = re.sub(r'<style.*?</style>', '', s, flags=re.S)
    return s.replace('currentColor', colour.group(1) if colour else INK)


def plus_badge():
    return badge(circle(10, 10, 8, GREEN, PAPER, 1.5) + path('M10 5.5V14.5M5.5 10H14.5', stroke=PAPER, sw=2.6))


BADGES = {'x': CROSS, 's': GEAR, 'off': MINUS}


def node(i):
    entry = NODES[i]
    if isinstance(entry[0], str):
        return theme(entry[0])
    fn, accent, *variant = entry
    body = fn(accent)
    if variant:
        body += badge(BADGES[variant[0]])
    return svg(body)


def menu(i):
    entry = MENU.get(i)
    if entry is None:
        return svg('')  # image 0: fully transparent
    if isinstance(entry, str):
        # A command picture of this program, or a theme file.
        return command(entry, 16) if entry in COMMANDS else theme(entry)
    return svg(entry[0](entry[1]) + plus_badge())


# ---- smileys: the message pictures of the forum's thread editor, by image index ----

BLUE = '#3daee9'


def face(mouth, eyes=None, extra='', fill=GOLD):
    """A round face; the eyes are two dots unless given."""
    if eyes is None:
        eyes = circle(7, 8, 1.1, INK, None) + circle(13, 8, 1.1, INK, None)
    return circle(10, 10, 8.5, fill) + eyes + path(mouth, sw=1.3) + extra


def hand(down):
    """A hand with the thumb up, or turned over."""
    body = (rect(4, 9, 3, 8, PAPER, rx=0.8) + path('M7 9.5L10 3.5Q12 3 12 5.5L11.5 8.5H15.5Q17.5 9 16.8 11'
                                                   'L15.5 16Q15 17 13.5 17H7Z', fill=BROWN))
    return f'<g transform="rotate(180 10 10)">\n{body}</g>\n' if down else body


SMILEYS = [
    '',  # none: fully transparent
    rect(2, 5, 16, 11, PAPER, rx=1) + path('M2.5 5.5L10 11.5L17.5 5.5'),
    path('M2.5 8H11V4L17.5 10L11 16V12H2.5Z', fill=BLUE),
    (circle(10, 8, 5.5, GOLD) + rect(7.5, 13, 5, 3, GREY, rx=0.5) + path('M8.5 17.5H11.5')
     + path('M10 1V0.5M3 3.5L2.3 2.8M17 3.5L17.7 2.8', stroke=GOLD, sw=1.2)),
    path('M10 2L18.5 17.5H1.5Z', fill=GOLD) + path('M10 7V12', sw=1.8) + circle(10, 14.8, 0.9, INK, None),
    circle(10, 10, 8.5, BLUE) + text(10, 15, '?', 13, fill=PAPER),
    (circle(10, 10, 4.5, GOLD, GOLD)
     + path('M10 1V3M10 17V19M1 10H3M17 10H19M3.6 3.6L5 5M15 15L16.4 16.4M3.6 16.4L5 15M15 5L16.4 3.6',
            stroke=GOLD, sw=1.5)),
    face('M6 12Q10 16 14 12'),
    face('M6 15Q10 11.5 14 15', eyes=path('M5.5 6.5L8.5 8.5M14.5 6.5L11.5 8.5', sw=1.3)
         + circle(7.3, 9.2, 0.9, INK, None) + circle(12.7, 9.2, 0.9, INK, None), fill=RED),
    face('M6.5 14.5Q10 11.5 13.5 14.5'),
    face('M5.5 11.5H14.5Q14 16.5 10 16.5Q6 16.5 5.5 11.5Z',
         eyes=path('M5.5 8.5Q7 6.5 8.5 8.5M11.5 8.5Q13 6.5 14.5 8.5', sw=1.3)),
    face('M7 13.5H13', eyes=path('M5.5 8.5H8.5M11.5 8.5H14.5', sw=1.3)
         + path('M5.8 8.5Q7 10 8.2 8.5M11.8 8.5Q13 10 14.2 8.5', sw=0.9)),
    face('M6 12Q10 16 14 12', eyes=circle(7, 8, 1.1, INK, None) + path('M11.5 8.3H14.5', sw=1.3)),
    hand(True),
    hand(False),
    face('M6 12Q10 15 14 12', extra=path('M9 13.5V15.5Q10 17 11 15.5V13.5', fill=RED, sw=0.9)),
    face('M7.5 13.5H12.5', extra=circle(16, 3.5, 1.2, PAPER) + circle(18.2, 1.5, 0.7, PAPER)),
    face('M8.5 14Q10 11.5 11.5 14Q10 15.5 8.5 14Z',
         eyes=circle(7, 8, 1.8, PAPER) + circle(13, 8, 1.8, PAPER)
         + circle(7, 8, 0.8, INK, None) + circle(13, 8, 0.8, INK, None), fill='#b3d9f2'),
    face('M7 13.5Q8.5 12.5 10 13.5Q11.5 14.5 13 13.5', extra=text(16.5, 7, '?', 8)),
]


# ---- buttons: the pictures of bitmap buttons, a whole button face each, by caption and state ----
# U up, D pressed, F focused, X disabled, as the button loads them from its caption.
BUTTON_W, BUTTON_H = 24, 22
FACE, LIGHT, SHADE, DARK = '#eff0f1', '#ffffff', '#a0a4a8', '#5c6166'


def button_face(down):
    """The face with its bevel: lit from the top left, or sunk in when pressed."""
    w, h = BUTTON_W, BUTTON_H
    top_left, bottom_right = (SHADE, LIGHT) if down else (LIGHT, SHADE)
    return (f'<rect x="0" y="0" width="{w}" height="{h}" fill="{FACE}"/>\n'
            + path(f'M0.5 {h - 0.5}V0.5H{w - 0.5}', stroke=DARK if down else LIGHT)
            + path(f'M1.5 {h - 1.5}V1.5H{w - 1.5}', stroke=top_left)
            + path(f'M0.5 {h - 0.5}H{w - 0.5}V0.5', stroke=LIGHT if down else DARK)
            + path(f'M1.5 {h - 1.5}H{w - 1.5}V1.5', stroke=bottom_right))


def button(glyph, state):
    """One state's picture: the glyph 16 pixels wide in the middle, one pixel lower and to the
    right when pressed, greyed and embossed when disabled, framed by dots when focused."""
    down = state == 'd'
    x, y = (BUTTON_W - 16) / 2 + (1 if down else 0), (BUTTON_H - 16) / 2 + (1 if down else 0)
    body = button_face(down)
    if state == 'x':
        body += shrink(glyph('none', LIGHT, LIGHT), 0.8, x + 1, y + 1)
        body += shrink(glyph('none', SHADE, SHADE), 0.8, x, y)
    else:
        body += shrink(glyph(GOLD, INK, PAPER), 0.8, x, y)
    if state == 'f':
        body += (f'<rect x="3.5" y="3.5" width="{BUTTON_W - 7}" height="{BUTTON_H - 7}" fill="none" '
                 f'stroke="{INK}" stroke-width="1" stroke-dasharray="1 1"/>\n')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BUTTON_W}" height="{BUTTON_H}" '
            f'viewBox="0 0 {BUTTON_W} {BUTTON_H}">\n' + body + '</svg>\n')


def folder_glyph(fill, ink, paper):
    """The folder of the login dialogs' folder button, on the 20 by 20 grid."""
    return (path('M1.5 4.5V16.5H18.5V6.5H9.5L7.5 4.5Z', fill=fill, stroke=ink)
            + path('M1.5 8.5H18.5V16.5H1.5Z', fill=fill, stroke=ink) + path('M2.5 8.5H17.5', stroke=paper, sw=0.8))


BUTTONS = {'mappe': folder_glyph}
BUTTON_STATES = ('u', 'd', 'f', 'x')


# ---- stars: a poster's rank in the forum's thread view, 10 by 10 ----

def star(fill):
    """A five-pointed star filling the 10 by 10 grid."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">\n'
            + path('M5 0.6L6.3 3.6L9.5 3.9L7.1 6L7.8 9.3L5 7.6L2.2 9.3L2.9 6L0.5 3.9L3.7 3.6Z',
                   fill=fill, stroke=INK, sw=0.6)
            + '</svg>\n')


STARS = ['#f08a1c', '#a5a8ab']  # earned, still to earn


def write(folder, name, text):
    if text is None:
        return
    with open(os.path.join(HERE, folder, name), 'w') as f:
        f.write(text)


def main():
    for i in range(163):
        if NODE_SAME.get(i, i) == i:
            write('nodes', f'node-{i:03d}.svg', node(i))
    for i in range(47):
        if MENU_SAME.get(i, i) == i:
            write('menu', f'menu-{i:03d}.svg', menu(i))
    os.makedirs(os.path.join(HERE, 'smileys'), exist_ok=True)
    for i, body in enumerate(SMILEYS):
        write('smileys', f'smiley-{i:03d}.svg', svg(body))
    os.makedirs(os.path.join(HERE, 'stars'), exist_ok=True)
    for i, fill in enumerate(STARS):
        write('stars', f'star-{i:03d}.svg', star(fill))
    os.makedirs(os.path.join(HERE, 'commands'), exist_ok=True)
    for name in COMMANDS:
        for size in COMMAND_SIZES:
            write('commands', f'{name}-{size}.svg', command(name, size))
    if not os.path.isdir(BREEZE):
        print(f'{BREEZE} is missing: the theme files written before are kept', file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main())
