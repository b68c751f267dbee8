#pragma once

#include "data/info/parameter_info.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text.h"
#include "scene/layout/box_layout.h"
#include "scene/loading/loadable.h"

#include <optional>

namespace Zel::UI {

// One to three overlapping copies of the mark "Icon".
class IntensityIndicator final : public Engine::Widget, public Kovo::Loadable {
public:
    void OnLoad() override;
    void SetValue(ParameterIntensity intensity);

private:
    Engine::RefPtr<Engine::ImageView> _mark;
    std::optional<Kovo::BoxLayout> _box;
};

// A row, "Layout", that starts with a parameter's picture, "Icon". The indicator is always as wide as the row.
class BaseParameterIndicator : public Engine::Widget, public Kovo::Loadable {
public:
    void OnLoad() override;

    void SetIcon(const std::string& image);
    void SetBackground(const std::string& image);
    void SetMargin(float left, float spacing, float right);
    void DoLayout();

private:
    Engine::RefPtr<Engine::ImageView> _icon;
    std::optional<Kovo::BoxLayout> _box;
};

// Shows how strong a change of a stat is.
class IntensityParameterIndicator final : public BaseParameterIndicator {
public:
    void OnLoad() override;
    void SetValue(ParameterIntensity intensity);

private:
    Engine::RefPtr<IntensityIndicator> _intensity;
};

// Shows an amount of money.
class ValueParameterIndicator final : public BaseParameterIndicator {
public:
    void OnLoad() override;
    void SetValue(double value);

private:
    Engine::RefPtr<Engine::Text> _bitmapLabel;
    Engine::RefPtr<Engine::Text> _label;
};

// Shows an amount and every how many turns it recurs.
class ValuePeriodParameterIndicator final : public BaseParameterIndicator {
public:
    void OnLoad() override;
    void SetValue(double value, int period);

private:
    Engine::RefPtr<Engine::Text> _valueLabel;
    Engine::RefPtr<Engine::Text> _periodLabel;
};

} // namespace Zel::UI
