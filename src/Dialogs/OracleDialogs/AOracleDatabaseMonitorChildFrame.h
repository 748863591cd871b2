#pragma once

#include "Frames/ATabChildFrm.h"

#include <memory>

class AUIThreadOracleDataCollector;

// The database monitor's window: eleven chart pages on tabs, and the collector that samples the
// instance for them on a private session. Closing the window stops the collector without
// waiting for it; the collector logs its session off when its cycle ends.
class AOracleDatabaseMonitorChildFrame : public ATabChildFrm {
    Q_OBJECT
public:
    explicit AOracleDatabaseMonitorChildFrame(QWidget* parent = nullptr);
    ~AOracleDatabaseMonitorChildFrame() override;

    // Starts the collector on a clone of the selected node's connection, then makes the tabs.
    bool OnCreateClient() override;
    // Null before the client is made.
    AUIThreadOracleDataCollector* GetCollectorThread() const { return m_collector.get(); }

private:
    std::shared_ptr<AUIThreadOracleDataCollector> m_collector;
};
