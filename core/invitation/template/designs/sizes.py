"""The sizes of everything the templates are printed on, in twips (1440 an inch), as wide
and as high as they are printed: the papers (landscape), the invitation's card, the reply
cards and the envelopes.

Every script takes its sizes from here, and every JSON file the scripts write carries the
sizes it was made with; make_designs.py writes the whole table to ../sizes.json, from which
the program takes the sizes of the papers and envelopes.
"""

from dataclasses import dataclass


def inches(length):
    return round(length * 1440)


def mm(length):
    return round(length * 1440 / 25.4)


@dataclass(frozen=True)
class Size:
    name: str          # as the files and the program name it
    width: int
    height: int
    description: str   # as the templates' comments give it

    def json(self):
        return [self.width, self.height]


LETTER = Size("letter", inches(11), inches(8.5), "US Letter landscape, 11 x 8.5 in")
A4 = Size("a4", mm(297), mm(210), "A4 landscape, 297 x 210 mm")
PAPERS = [LETTER, A4]

# The invitation: two a sheet on either paper.
CARD = Size("card", inches(5), inches(7), "5 x 7 in")

# Four reply cards a sheet, by the sheet's paper.
REPLY_CARDS = {
    LETTER.name: Size("reply-letter", inches(5), inches(3.5), "5 x 3 1/2 in"),
    A4.name: Size("reply-a4", mm(148), mm(105), "A6, 148 x 105 mm"),
}

# The envelopes, landscape as the printer's envelope feed takes them.
ENVELOPES = [
    Size("a7", inches(7.25), inches(5.25), "US A7, 7 1/4 x 5 1/4 in"),
    Size("c5", mm(229), mm(162), "C5, 229 x 162 mm"),
]


def table():
    """The whole table, as ../sizes.json holds it."""
    return {
        "papers": {paper.name: paper.json() for paper in PAPERS},
        "card": CARD.json(),
        "replyCards": {paper: card.json() for paper, card in REPLY_CARDS.items()},
        "envelopes": {envelope.name: envelope.json() for envelope in ENVELOPES},
    }
