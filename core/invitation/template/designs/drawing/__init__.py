"""Drawing for the templates' artwork, in twips, y downwards.

Two kinds of drawing, one set of curves:

    curves      centre lines (a curvature that changes along the line, arcs) and smooth
                cubic curves through points
    strokes     lines drawn with a pen of one width: the artwork of Botanical, Art Deco and
                Modern (Stroke values, written as freeforms by make_designs.py)
    outlines    filled outlines of a pen whose width changes along a line: Classic's amber
                ornament (drawn into ../invitation.fodt by make_ornament.py), and how such
                outlines become strokes for the stationery
"""
