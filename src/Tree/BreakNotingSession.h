#pragma once

#include "Tree/CatalogSession.h"

#include <atomic>
#include <memory>
#include <utility>

// A session that notes whether its statement was broken (Escape, the window closed) before it
// hands the break on, so that what ran on it can tell a failure the user asked for from one the
// server gave.
class BreakNotingSession final : public CatalogSession {
public:
    BreakNotingSession(std::unique_ptr<CatalogSession> session, std::shared_ptr<std::atomic<bool>> broken)
        : m_session(std::move(session)), m_broken(std::move(broken)) {}

    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override {
        return m_session->run(statement, columns, sink, error);
    }
    bool runBound(const QString& statement, const QStringList& values, int columns, const RowSink& sink,
                  QString& error) override {
        return m_session->runBound(statement, values, columns, sink, error);
    }
    QString literal(const QString& value) override { return m_session->literal(value); }
    bool reserve() override { return m_session->reserve(); }
    void release() override { m_session->release(); }
    void cancel() override {
        m_broken->store(true);
        m_session->cancel();
    }

private:
    std::unique_ptr<CatalogSession> m_session;
    std::shared_ptr<std::atomic<bool>> m_broken;
};
