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
    <message>
        <source>картинка обрезана: файл JPEG кончается раньше самой картинки (его недокопировали?)</source>
        <translation>the picture is cut off: the JPEG file ends before the picture does (was it copied only in part?)</translation>
    </message>
    <message>
        <source>это черновик (доделать его можно в редакторе полей)</source>
        <translation>it is a draft (it can be finished in the board editor)</translation>
    </message>
    <message>
        <source>файл %1 в архиве не читается</source>
        <translation>the file %1 in the archive cannot be read</translation>
    </message>
    <message>
        <source>файл %1 в архиве повреждён</source>
        <translation>the file %1 in the archive is damaged</translation>
    </message>
    <message>
        <source>файл %1 в архиве больше, чем в нём записано</source>
        <translation>the file %1 in the archive is larger than the archive says</translation>
    </message>
    <message>
        <source>это не файл поля .pelunda (не архив zip или архив повреждён)</source>
        <translation>this is not a .pelunda board file (not a zip archive, or a damaged one)</translation>
    </message>
    <message>
        <source>в архиве нет файлов поля</source>
        <translation>the archive holds no files of a board</translation>
    </message>
    <message>
        <source>в архиве %1 файлов, а в поле их не больше %2</source>
        <translation>the archive holds %1 files, and a board has at most %2</translation>
    </message>
    <message>
        <source>путь «%1» в архиве ведёт за пределы папки поля</source>
        <translation>the path “%1” in the archive leads out of the board’s folder</translation>
    </message>
    <message>
        <source>«%1» в архиве — ссылка, а не файл</source>
        <translation>“%1” in the archive is a link, not a file</translation>
    </message>
    <message>
        <source>файл «%1» в архиве зашифрован</source>
        <translation>the file “%1” in the archive is encrypted</translation>
    </message>
    <message>
        <source>в архиве файлы лежат в разных папках</source>
        <translation>the files of the archive lie in different folders</translation>
    </message>
    <message>
        <source>файлы архива заняли бы больше %1 МБ</source>
        <translation>the files of the archive would take more than %1 MB</translation>
    </message>
    <message>
        <source>файл %1 в архиве больше, чем бывает у поля</source>
        <translation>the file %1 in the archive is larger than a board’s can be</translation>
    </message>
    <message>
        <source>в архиве две картинки, а у поля она одна</source>
        <translation>the archive holds two pictures, and a board has one</translation>
    </message>
    <message>
        <source>в архиве два файла %1</source>
        <translation>the archive holds two files %1</translation>
    </message>
    <message>
        <source>в архиве нет файла %1 или картинки поля</source>
        <translation>the archive has no file %1 or no picture of the board</translation>
    </message>
    <message>
        <source>в папке %1 нет поля</source>
        <translation>the folder %1 holds no board</translation>
    </message>
    <message>
        <source>архив поля не удалось собрать</source>
        <translation>the board’s archive could not be made</translation>
    </message>
    <message>
        <source>Поле не собрано в файл: %1.</source>
        <translation>The board was not put into a file: %1.</translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2.</source>
        <translation>The file %1 was not written: %2.</translation>
    </message>
    <message>
        <source>диск не принял файл</source>
        <translation>the disk did not take the file</translation>
    </message>
    <message>
        <source>Не удалось создать папку %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>Не удалось писать в папку %1.</source>
        <translation>Could not write into the folder %1.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1 в папку %2: %3.</source>
        <translation>Could not write the file %1 into the folder %2: %3.</translation>
    </message>
    <message>
        <source>Не удалось назвать папку %1.</source>
        <translation>Could not name the folder %1.</translation>
    </message>
</context>
</TS>
