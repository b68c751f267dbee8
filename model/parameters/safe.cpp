/*
 * Puts a floor under writes of dollars and passes the other types through; since Add ends in
 * SetParameter, losses meet the same floor.
 */
#include "model/parameters/safe.h"

#include <algorithm>

namespace Zel::Logic {

SafeParameterComponentDecorator::SafeParameterComponentDecorator(std::shared_ptr<IParameterComponent> inner,
                                                                 std::shared_ptr<Safe> safe)
    : _inner(std::move(inner)), _safe(std::move(safe))
{
}

void SafeParameterComponentDecorator::SetParameter(Parameter parameter)
{
    if (parameter.type == ParameterType::Dollars) {
        // With a capacity of 100, a hero with 250 dollars keeps at least 100, and one with 60
        // keeps all 60.
        const double inSafe = std::min(_inner->GetParameter(parameter.type).value, _safe->capacity);
        parameter.value = std::max(inSafe, parameter.value);
    }
    _inner->SetParameter(parameter);
}

} // namespace Zel::Logic
