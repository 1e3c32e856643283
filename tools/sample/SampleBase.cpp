#include "Sample.h"

void writeBaseSample(const SampleFolder& out)
{
    Q_UNUSED(out);
}
