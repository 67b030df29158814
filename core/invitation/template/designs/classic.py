"""Classic: the card the program has always made; an amber ornamental frame, the names
in a formal script.

Its US Letter sheet is ../invitation.fodt, drawn by ../make_ornament.py; make_designs.py
only moves that sheet's shapes onto A4.
"""

DISPLAY_NAME = "Classic"
