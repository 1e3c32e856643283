#include "Sample.h"

void writeGameSample(const SampleFolder& out)
{
    Q_UNUSED(out);
}
