/*
 * Composes the paths in a static local, which C++ initialises once at the first call even when
 * threads race, and hands out the same constant object from then on.
 */
#include "design/FormPaths.h"

#include "design/Stage.h"

using namespace Qt::StringLiterals;

namespace zyv::design {

const FormPaths &formPaths()
{
    static const FormPaths paths = [] {
        const QString form = u"setsudenInput/"_s;
        FormPaths p;
        // Rows count from 1 in the names and from 0 in the arrays: row 1 fills pacType[0]. The
        // bounds here and below repeat the array lengths in FormPaths, so they change together.
        for (int row = 1; row <= 4; ++row) {
            p.pacType[row - 1] = form + Stage::rowName(u"CbPacType"_s, row);
            p.pacName[row - 1] = form + Stage::rowName(u"CbPacName"_s, row);
            p.pacNum[row - 1] = form + Stage::rowName(u"CbPacNum"_s, row);
        }
        for (int row = 1; row <= 6; ++row) {
            p.zyvName[row - 1] = form + Stage::rowName(u"CbZyvName"_s, row);
            p.zyvNum[row - 1] = form + Stage::rowName(u"CbZyvNum"_s, row);
        }
        p.hz = form + u"CbZyvHz"_s;
        p.tempBf[0] = u"setsudenNatsu/CbTempBf"_s;
        p.tempBf[1] = u"setsudenFuyu/CbTempBf"_s;
        p.tempAf[0] = u"setsudenNatsu/CbTempAf"_s;
        p.tempAf[1] = u"setsudenFuyu/CbTempAf"_s;
        return p;
    }();
    return paths;
}

} // namespace zyv::design
