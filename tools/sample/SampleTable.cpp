#include "Sample.h"

void writeTableSample(const SampleFolder& out)
{
    Q_UNUSED(out);
}
