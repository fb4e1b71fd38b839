// SPDX-License-Identifier: MIT
#include "window/fonts.h"
#include "window/form1.h"
#include "window/runtime/application.h"

int main(int argc, char** argv) {
    rt::Application app(argc, argv, "varnel", "org.varnel.Varnel");
    Form1 form;
    SayMissingFonts(form);
    return app.Run(form);
}
