#pragma once
// The sample generator run on a test's program folder, as the run command
// runs it.
#include "support/Fixture.h"

#include <QProcess>
#include <gtest/gtest.h>

inline void writeSampleFolder(const ProgramFolder& pf)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(ORVANE_SAMPLE_PROGRAM), {pf.root()});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}
