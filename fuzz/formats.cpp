// Format strings and values of every type.
#include "input.h"
#include "support/hosted_control.h"
#include "targets.h"

namespace velmora::fuzz {

void FormatStrings(FakePlatform& platform, std::string_view bytes) {
    Input input(bytes);
    if (input.Flag()) platform.locale.UseDecimalComma();
    const auto host = std::make_shared<HostedControl>();
    Paginor& control = host->control;
    control.Inicializa(false, false);
    control.ConfigurarImpresion(true);

    const std::string format = input.Text();
    // The values must come before the calls below, which take their numbers from the same bytes.
    VariantArray values = input.Values();
    control.PrintUSING(format, values);
    for (Variant& value : values.elements) {
        // A copy, because the calls below may write to the page that it is compared with. It is
        // taken anew for each value, so what the earlier values wrote is covered too.
        const std::string before(control.Report()->CurrentPage());
        control.Using(format, value, input.Number());
        // Initializers in braces are evaluated from left to right, so the bytes go to these
        // settings in the written order.
        control.PrnNum(value,
                       {input.Number(), input.Number(), input.Flag(), input.Flag(), 0, input.Number()});
        control.PrnNum2Str(value, 40, input.Number(), 0);
        control.PrnDate(value, input.Number());
        Require(control.Report()->CurrentPage().starts_with(before), "what was written stays as it is");
    }
}

}  // namespace velmora::fuzz
