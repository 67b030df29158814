"""Classic: the specified card, amber ornamental frame, a formal script for the names.

Its US Letter sheet is ../invitation.fodt, drawn by ../make_ornament.py; make_designs.py
only moves that sheet's shapes onto A4.
"""

DISPLAY_NAME = "Classic"
