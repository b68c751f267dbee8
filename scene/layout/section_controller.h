#pragma once

#include "engine/core/node.h"

#include <memory>

namespace Zel::Kovo {

// Makes the pages of a tabbed layer and animates their coming and going. By default they slide to the left.
class ISectionSource {
public:
    static constexpr int kNoSection = -1;

    virtual ~ISectionSource() = default;

    // Null for a section without a page.
    virtual Engine::Node* Create(int section, Engine::Size size) = 0;

    // A transition returns its length in seconds.
    virtual bool HasExitTransition(int section, int next);
    virtual float ExitTransition(int section, Engine::Node* page, int next);
    virtual bool HasEnterTransition(int section, int previous);
    virtual float EnterTransition(int section, Engine::Node* page, int previous);
};

// Shows one page of a source at a time in a host node. Each switch returns its length in seconds.
class SectionController {
public:
    SectionController(std::shared_ptr<ISectionSource> source, Engine::Node* host, int section);

    int GetSection() const { return _section; }
    Engine::Node* GetContent() const { return _page; }

    float SetSection(int section, bool animated);
    float RemoveContent(bool animated, int section, int next);
    float SetContent(Engine::Node* page, bool animated, int section, int previous);

private:
    Engine::RefPtr<Engine::Node> _host;
    Engine::RefPtr<Engine::Node> _page;
    std::shared_ptr<ISectionSource> _source;
    int _section = ISectionSource::kNoSection;
};

// Gives the node its parent's size, now and whenever that changes.
void SetFillParent(Engine::Node* node);

} // namespace Zel::Kovo
