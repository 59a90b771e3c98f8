// rubout-lettering FONT PIXEL_SIZE TEXT: prints TEXT as SVG path data in the
// font's own outlines, so art can carry lettering that SDL_image draws (it
// does not draw <text>). The path starts at x = 0 with the baseline at
// y = the font's ascent; the first line of output says how big the text is:
//   <!-- width 512.3 height 140.0 baseline 112.0 -->
//   M12.5 40.0L...Z
// Used by hand when art with letters is drawn (the loading screen's logo).
#include <cstdio>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

struct Pen {
    std::string path;
    double x = 0, baseline = 0;
    char buffer[96];

    void Add(char command, const FT_Vector* point) {
        std::snprintf(buffer, sizeof buffer, "%c%.1f %.1f", command, x + point->x / 64.0, baseline - point->y / 64.0);
        path += buffer;
    }
};

int MoveTo(const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    if (!pen->path.empty() && pen->path.back() != 'Z') pen->path += 'Z';
    pen->Add('M', to);
    return 0;
}
int LineTo(const FT_Vector* to, void* user) {
    static_cast<Pen*>(user)->Add('L', to);
    return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    pen->Add('Q', control);
    pen->Add(' ', to);
    return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    pen->Add('C', c1);
    pen->Add(' ', c2);
    pen->Add(' ', to);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: rubout-lettering FONT PIXEL_SIZE TEXT (ASCII)\n");
        return 2;
    }
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face)) {
        std::fprintf(stderr, "rubout-lettering: cannot open %s\n", argv[1]);
        return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::stoi(argv[2])));
    const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    Pen pen;
    pen.baseline = face->size->metrics.ascender / 64.0;
    FT_UInt previous = 0;
    for (const char* c = argv[3]; *c; ++c) {
        const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<unsigned char>(*c));
        if (previous && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern);
            pen.x += kern.x / 64.0;
        }
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) continue;
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &pen);
        if (!pen.path.empty() && pen.path.back() != 'Z') pen.path += 'Z';
        pen.x += face->glyph->advance.x / 64.0;
        previous = glyph;
    }
    const double height = (face->size->metrics.ascender - face->size->metrics.descender) / 64.0;
    std::printf("<!-- width %.1f height %.1f baseline %.1f -->\n%s\n", pen.x, height, pen.baseline, pen.path.c_str());
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
