#pragma once

#include "Kernel/ConnectTimeout.h"
#include "platform/Registry.h"

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

// The user's connect timeout set to some seconds while it lives, and removed again after.
class ConnectTimeoutSetting {
public:
    explicit ConnectTimeoutSetting(std::uint32_t seconds) {
        QByteArray data(4, '\0');
        qToLittleEndian(seconds, data.data());
        if (HKEY key = Registry::createKey(HKEY_CURRENT_USER, ConnectTimeout::keyName(), KEY_ALL_ACCESS)) {
            Registry::setValue(key, ConnectTimeout::valueName(), REG_DWORD, data);
            Registry::closeKey(key);
        }
    }
    ~ConnectTimeoutSetting() {
        if (HKEY key = Registry::openKey(HKEY_CURRENT_USER, ConnectTimeout::keyName(), KEY_ALL_ACCESS)) {
            Registry::deleteValue(key, ConnectTimeout::valueName());
            Registry::closeKey(key);
        }
    }
    ConnectTimeoutSetting(const ConnectTimeoutSetting&) = delete;
    ConnectTimeoutSetting& operator=(const ConnectTimeoutSetting&) = delete;
};
