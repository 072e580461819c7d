#pragma once

#include "ui/editor/results/Results.h"

struct Controls;

/** Shows a tab's advice and the overall state: verdict block, score dial, fix marks and promotion card. */
void pushPanel (Controls&, const Results&, TabId shownTab);

/** Shows the song's figures so far on the vazar column, and the start hint until there are any. */
void pushSongFigures (Controls&, const LaneVerdict&);

/** While the promotion card is hovered, has the shown tab's display preview the product, if it can. */
void pushPreview (Controls&, const Results&, TabId shownTab, bool hovered);
