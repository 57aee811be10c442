#pragma once
// A record of six numbered tolerance values (TolInfo 1-6) kept by the import's tolerance
// parser; an index never set reads as Empty.

#include "Variant.h"

#include <map>

class clsTolInfo : public vq::Object {
public:
    vq::Variant TolInfo(long index) const;
    void setTolInfo(long index, const vq::Variant& value);

private:
    std::map<long, vq::Variant> m_tolInfo;
};
