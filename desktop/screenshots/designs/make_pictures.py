#!/usr/bin/env python3
"""Makes the README's small pictures of the card designs, filled with the sample wedding.

Each design's US Letter template is filled with the sample (the same phrases replaced by the
same values as "Load Sample/Example Data"), saved as Word 97-2003 and turned into a PDF by
the office, as a print shop would see it; the picture is its left card.

    python3 make_pictures.py                  writes NAME.png beside this script
    python3 make_pictures.py --out DIR --paper a4 --dpi 100 \\
        --bride "Maria Guadalupe Fernández de la Concepción y Villaseñor"
                                              whole sheets, other details, for a look
"""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parents[3]
TEMPLATES = ROOT / "core/invitation/template"
DESIGNS = ["classic", "botanical", "art-deco", "modern"]

# The phrases of the template in the order in which they are replaced, with the sample.
SAMPLE = [
    ("Bride’s Parents", "Mr. and Mrs. Alan Lynne"),
    ("Bride’s Name", "Savannah Lynne"),
    ("Groom’s Name", "Jeremy Ryan Anderson"),
    ("Groom’s Parents", "Mr. and Mrs. Stephan Anderson"),
    ("Saturday the Twenty-First of June", "Saturday, The Twenty-Seventh Of September"),
    ("Two thousand and [Year]", "Two Thousand and Fifteen"),
    ("Eleven O’clock in the morning", "Eleven O'Clock"),
    ("Location City, State", "Castle By The Sea Estates"),
]


def template(design, paper):
    if design == "classic" and paper == "letter":
        return TEMPLATES / "invitation.fodt"
    return TEMPLATES / "designs" / f"{design}-{paper}.fodt"


def soffice(args, folder):
    subprocess.run(["soffice", f"-env:UserInstallation=file://{folder}/profile", "--headless", *args],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parent)
    parser.add_argument("--paper", choices=["letter", "a4"], default="letter")
    parser.add_argument("--dpi", type=int, default=0, help="whole sheets at this resolution")
    parser.add_argument("--bride")
    parser.add_argument("--groom")
    options = parser.parse_args()
    values = dict(SAMPLE)
    if options.bride:
        values["Bride’s Name"] = options.bride
    if options.groom:
        values["Groom’s Name"] = options.groom

    options.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        filled = []
        for design in DESIGNS:
            text = template(design, options.paper).read_text(encoding="utf-8")
            for phrase, _ in SAMPLE:
                text = text.replace(escape(phrase), escape(values[phrase]))
            path = Path(work) / f"{design}.fodt"
            path.write_text(text, encoding="utf-8")
            filled.append(str(path))
        soffice(["--convert-to", "doc:MS Word 97", "--outdir", f"{work}/doc", *filled], work)
        soffice(["--convert-to", "pdf", "--outdir", f"{work}/pdf",
                 *(f"{work}/doc/{design}.doc" for design in DESIGNS)], work)
        for design in DESIGNS:
            pdf = f"{work}/pdf/{design}.pdf"
            if options.dpi:
                crop = ["-r", str(options.dpi)]
            else:
                # the left card of a US Letter sheet, 5 x 7 in from (31.2, 54) pt, inside its cut line
                dpi = 60
                crop = ["-r", str(dpi), "-x", str(round(31.2 * dpi / 72) + 1), "-y", str(round(54 * dpi / 72) + 1),
                        "-W", str(5 * dpi - 1), "-H", str(7 * dpi - 1)]
            subprocess.run(["pdftoppm", "-png", "-singlefile", *crop, pdf, str(options.out / design)], check=True)
            print(options.out / f"{design}.png")


if __name__ == "__main__":
    sys.exit(main())
