#pragma once
// Ad information the bridge makes when it starts; nothing in the game reads or changes it afterwards.
#include <string>

class AdModel {
  public:
    bool IsLoad() const { return m_IsLoad; }
    void SetIsLoad(bool v) { m_IsLoad = v; }
    bool IsRedEnvelope() const { return m_IsRedEnvelope; }
    void SetIsRedEnvelope(bool v) { m_IsRedEnvelope = v; }
    bool IsChannel() const { return m_IsChannel; }
    void SetIsChannel(bool v) { m_IsChannel = v; }
    const std::string& SDKInfo() const { return m_SDKInfo; }
    void SetSDKInfo(std::string v) { m_SDKInfo = std::move(v); }

  private:
    bool m_IsLoad = false;
    bool m_IsRedEnvelope = false;
    bool m_IsChannel = false;
    std::string m_SDKInfo;
};
