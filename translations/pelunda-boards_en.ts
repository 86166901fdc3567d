<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>BoardDescription</name>
    <message>
        <source>ходы точки %1 не записаны четырьмя знаками «0» или «1»</source>
        <translation>the moves of point %1 are not written as four characters “0” or “1”</translation>
    </message>
    <message>
        <source>ход 4 с точки %1 ведёт за финиш</source>
        <translation>move 4 from point %1 leads past the finish</translation>
    </message>
    <message>
        <source>ход %1 с точки %2 ведёт за финиш</source>
        <translation>move %1 from point %2 leads past the finish</translation>
    </message>
    <message>
        <source>число точек не записано целым числом</source>
        <translation>the number of points is not written as a whole number</translation>
    </message>
    <message>
        <source>число точек %1 вне пределов от %2 до %3</source>
        <translation>the number of points %1 is outside %2 to %3</translation>
    </message>
    <message>
        <source>строк в описании %1, а при числе точек %2 их нужно не меньше %3</source>
        <translation>the description has %1 lines, while %2 points need at least %3</translation>
    </message>
    <message>
        <source>диаметр фишки не записан целым числом</source>
        <translation>the token diameter is not written as a whole number</translation>
    </message>
    <message>
        <source>координата точки %1 не записана целым числом</source>
        <translation>a coordinate of point %1 is not written as a whole number</translation>
    </message>
    <message>
        <source>диаметр фишки %1, а должен быть больше нуля</source>
        <translation>the token diameter is %1, while it must be above zero</translation>
    </message>
    <message>
        <source>точка 1 не может быть бомбой</source>
        <translation>point 1 cannot be a bomb</translation>
    </message>
</context>
<context>
    <name>BoardFolder</name>
    <message>
        <source>%1 МБ</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 — ссылка за пределы папки</source>
        <translation>%1 is a link out of the folder</translation>
    </message>
    <message>
        <source>нет файла %1</source>
        <translation>there is no file %1</translation>
    </message>
    <message>
        <source>%1 — не обычный файл</source>
        <translation>%1 is not an ordinary file</translation>
    </message>
    <message>
        <source>файл %1 больше %2</source>
        <translation>the file %1 is larger than %2</translation>
    </message>
    <message>
        <source>файл %1 не открывается</source>
        <translation>the file %1 does not open</translation>
    </message>
    <message>
        <source>картинка не в формате PNG или JPEG</source>
        <translation>the picture is not a PNG or JPEG</translation>
    </message>
    <message>
        <source>картинка не читается</source>
        <translation>the picture cannot be read</translation>
    </message>
    <message>
        <source>картинка %1 пикселей больше предела %2 × %2</source>
        <translation>the %1 pixel picture is larger than the limit of %2 × %2</translation>
    </message>
    <message>
        <source>картинка %1 пикселей заняла бы в памяти больше %2</source>
        <translation>the %1 pixel picture would take more than %2 in memory</translation>
    </message>
    <message>
        <source>квадрат фишки точки %1 (%2, %3, сторона %4) выходит за картинку %5 × %6</source>
        <translation>the token square of point %1 (%2, %3, side %4) goes beyond the %5 × %6 picture</translation>
    </message>
    <message>
        <source>Поле из папки «%1» пропущено: %2.</source>
        <translation>The board from the folder “%1” is skipped: %2.</translation>
    </message>
    <message>
        <source>Поле из папки «%1» показано без пути: %2.</source>
        <translation>The board from the folder “%1” is shown without its path: %2.</translation>
    </message>
    <message>
        <source>надписям СТАРТ, ФИНИШ и БОМБА не нашлось места на картинке</source>
        <translation>the START, FINISH and BOMB plates found no room on the picture</translation>
    </message>
    <message>
        <source>%1, строка %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>нет шрифтов Noto Sans (пакет fonts-noto-core)</source>
        <translation>the Noto Sans fonts (package fonts-noto-core) are missing</translation>
    </message>
    <message>
        <source>папка — ссылка за пределы папки %1</source>
        <translation>the folder is a link out of the folder %1</translation>
    </message>
    <message>
        <source>это черновик, в нём ещё есть ошибки (их показывает редактор полей)</source>
        <translation>it is a draft that still has faults (the board editor shows them)</translation>
    </message>
    <message>
        <source>нет картинки %1 или %2</source>
        <translation>there is no picture %1 or %2</translation>
    </message>
    <message>
        <source>папки больше нет</source>
        <translation>the folder is gone</translation>
    </message>
    <message>
        <source>картинку заменили другой, %1 × %2 пикселей</source>
        <translation>the picture was replaced by another one of %1 × %2 pixels</translation>
    </message>
    <message>
        <source>вместе с полями перед ним картинки заняли бы в памяти больше %1 МБ</source>
        <translation>together with the boards before it, the pictures would take more than %1 MB of memory</translation>
    </message>
    <message>
        <source>картинка не прочитана за %1 с, её чтение оставлено</source>
        <translation>the picture was not read within %1 s, its reading was given up</translation>
    </message>
</context>
</TS>
