#include "Sample.h"

void writeUtilitySample(const SampleFolder& out)
{
    Q_UNUSED(out);
}
