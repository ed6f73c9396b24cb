/*
 * Asks a report's device for its MAC here, because the header only forward-declares EKelinta.
 */
#include "teacher/results/Stat.h"

#include "device/link/EKelinta.h"

QString Quillon::Stat::MAC() const
{
    return kelinta ? kelinta->MAC() : QString();
}
