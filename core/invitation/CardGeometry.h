#pragma once

#include <QRect>

// Where the text of the default card (Classic on US Letter) may go on the printed page, in
// twips from the page's top-left corner; every design's own comes with it (Design::Geometry).
// The numbers are those of template/invitation.fodt: change them with it.
namespace CardGeometry {

// The "Left invitation" and "Right invitation" text frames, as the .doc holds them.
constexpr QRect LeftCard{1714, 2722, 4989, 7248};
constexpr QRect RightCard{9157, 2722, 4989, 7248};

// The highest point of the bottom ornament within a text frame's width: the tip of the centre
// leaf, 63 twips above the frame's bottom edge. template/designs/card_geometry.py works it out
// (into classic-letter.json) from the artwork that template/designs/make_ornament.py draws.
constexpr int OrnamentTop = 9907;

// The swashes of the names' face reach beyond their letters' advance widths, and the frames
// cut off what lies outside them; a name kept this far from its card's sides keeps its first
// and last letters whole.
constexpr int NameClearance = 60;

// The space a name paragraph keeps above and below it (2pt each, the "Name" style's): what a
// name set on two lines adds besides its second line.
constexpr int NameParagraphSpacing = 80;

}  // namespace CardGeometry
