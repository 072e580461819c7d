/*
 * Builds figures and enters a copy of each in one shared list, so that defining a global figure is
 * enough to have it found.
 */
#include "Figure.h"

namespace bench
{
Figure::Figure (std::string figureName, const Unit& figureUnit, Limit upperLimit, Timing figureTiming, int iterations)
    : name (std::move (figureName)),
      limit (upperLimit),
      unit (&figureUnit),
      timing (std::move (figureTiming)),
      fixedIterations (iterations)
{
    allFigures().push_back (*this);
}

Figure::Figure (std::string figureName, Limit upperLimit, std::function<double()> measureValue)
    : name (std::move (figureName)),
      limit (upperLimit),
      measure (std::move (measureValue))
{
    allFigures().push_back (*this);
}

std::vector<Figure>& allFigures()
{
    // Created on first use, so globals in other files can enter themselves whatever order those
    // files are initialised in.
    static std::vector<Figure> figures;
    return figures;
}
} // namespace bench
