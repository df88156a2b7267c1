// The estimate form's picks by their paths ("setsudenInput/CbPacType01"), composed
// once: the calculations and the quotation read them at every change.
#pragma once

#include <QString>

namespace zyv::design {

struct FormPaths
{
    QString pacType[4], pacName[4], pacNum[4];
    QString zyvName[6], zyvNum[6];
    QString hz;
    // Summer first.
    QString tempBf[2], tempAf[2];
};

const FormPaths &formPaths();

} // namespace zyv::design
