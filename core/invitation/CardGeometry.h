#pragma once

// What every design's names keep around them, in twips; where each design's cards lie comes
// with it (Design::Geometry).
namespace CardGeometry {

// The swashes of the names' face reach beyond their letters' advance widths, and the frames
// cut off what lies outside them; a name kept this far from its card's sides keeps its first
// and last letters whole.
constexpr int NameClearance = 60;

// The space a name paragraph keeps above and below it (2pt each, the "Name" style's): what a
// name set on two lines adds besides its second line.
constexpr int NameParagraphSpacing = 80;

}  // namespace CardGeometry
