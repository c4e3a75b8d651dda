/*
 * Holds one or two coloured strings of a result window as a value fixed at construction; the
 * constructor chosen decides whether the line counts as one string or two.
 */
#pragma once

#include "runtime/Color.h"

#include <string>
#include <utility>

// A line of a result window: one text, or two (the game's value and the record) with an optional mark.
class ResultTextLineData {
public:
    ResultTextLineData(std::string text1, rt::Color colorText1, bool isImageMark, std::string text2, rt::Color colorText2)
        : text1(std::move(text1)), colorText1(colorText1), isImageMark(isImageMark), text2(std::move(text2)),
          colorText2(colorText2), isOneString(false) {}
    // The second text stays empty here, the mark false and the second colour white, so Text2() can
    // be read without asking IsOneString() first.
    ResultTextLineData(std::string text1, rt::Color colorText1)
        : text1(std::move(text1)), colorText1(colorText1), isOneString(true) {}

    const std::string& Text1() const { return text1; }
    rt::Color ColorText1() const { return colorText1; }
    bool IsImageMark() const { return isImageMark; }
    const std::string& Text2() const { return text2; }
    rt::Color ColorText2() const { return colorText2; }
    bool IsOneString() const { return isOneString; }

private:
    std::string text1;
    rt::Color colorText1;
    bool isImageMark = false;
    std::string text2;
    rt::Color colorText2 = rt::Color::White();
    bool isOneString;
};
