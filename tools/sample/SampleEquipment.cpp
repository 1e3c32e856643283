#include "Sample.h"

void writeEquipmentSample(const SampleFolder& out)
{
    Q_UNUSED(out);
}
