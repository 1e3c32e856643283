#include "Sample.h"

void writeLibrarySample(const SampleFolder& out)
{
    Q_UNUSED(out);
}
