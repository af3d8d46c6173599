<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>неверный масштаб «%1»: нужно число от 1 до 4 с точкой, например 1.5, или fit</source>
        <translation>invalid scale “%1”: a number from 1 to 4 with a decimal point is needed, such as 1.5, or fit</translation>
    </message>
    <message>
        <source>после --lang нужен язык: ru или en</source>
        <translation>--lang needs a language: ru or en</translation>
    </message>
    <message>
        <source>неверный язык «%1»: нужно ru или en</source>
        <translation>invalid language “%1”: ru or en is needed</translation>
    </message>
    <message>
        <source>после --scale нужен масштаб, например --scale 1.5</source>
        <translation>--scale needs a scale, such as --scale 1.5</translation>
    </message>
    <message>
        <source>неверное разрешение шрифтов «%1»: нужно целое число от 48 до 384, например 144</source>
        <translation>invalid font resolution “%1”: a whole number from 48 to 384 is needed, such as 144</translation>
    </message>
    <message>
        <source>Использование: %1 [--scale F] [--lang L]</source>
        <translation>Usage: %1 [--scale F] [--lang L]</translation>
    </message>
    <message>
        <source>  --scale F   увеличить окна программы в F раз, от 1 до 4;
              для проектора подходит 1.5 (так же действует QT_SCALE_FACTOR)
  --scale fit крупно, насколько позволяет экран: до 1.5, чтобы все окна
              программы помещались на экране целиком
  --lang L    язык окон: ru (русский) или en (английский);
              без него — язык системы, а если его нет среди этих — русский
  -h, --help  показать эту справку
  --version   показать версию программы и её лицензию
</source>
        <translation>  --scale F   make the program&apos;s windows F times larger, from 1 to 4;
              1.5 suits a projector (QT_SCALE_FACTOR does the same)
  --scale fit as large as the screen allows: up to 1.5, so that all the
              program&apos;s windows fit on the screen whole
  --lang L    the windows&apos; language: ru (Russian) or en (English);
              without it, the system&apos;s language, and Russian if that is neither
  -h, --help  show this help
  --version   show the program&apos;s version and its licence
</translation>
    </message>
    <message>
        <source>Лицензия GPLv3+: GNU GPL версии 3 или новее &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободное ПО: вы можете изменять и распространять его.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.
</source>
        <translation>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>PictureSize</name>
    <message>
        <source>как на экране</source>
        <translation>as on the screen</translation>
    </message>
    <message>
        <source>тот же размер, вдвое больше точек</source>
        <translation>the same size, twice the pixels</translation>
    </message>
    <message>
        <source>по странице A4: в поле 17 × 25,7 см, 300 точек на дюйм</source>
        <translation>for an A4 page: within 17 × 25.7 cm, 300 dots per inch</translation>
    </message>
    <message>
        <source>по странице A5: в поле 12 × 18,2 см, 300 точек на дюйм</source>
        <translation>for an A5 page: within 12 × 18.2 cm, 300 dots per inch</translation>
    </message>
</context>
<context>
    <name>PointCursor</name>
    <message>
        <source>%1: нет точек</source>
        <translation>%1: no points</translation>
    </message>
    <message>
        <source>%1 вне плоскости</source>
        <translation>%1 off the plane</translation>
    </message>
    <message>
        <source>На графике в фокусе: стрелки влево и вправо ведут по точкам линии, Home и End — к её концам, стрелки вверх и вниз выбирают линию; пробел играет линию звуком (высота тона — y), повторное нажатие останавливает звук.</source>
        <translation>With the chart in focus: the Left and Right arrows move along the points of a line, Home and End go to its ends, the Up and Down arrows choose the line; Space plays the line as sound (the pitch is y), and pressing it again stops the sound.</translation>
    </message>
    <message>
        <source>Звука нет: не найдено звуковое устройство.</source>
        <translation>No sound: no sound device was found.</translation>
    </message>
    <message>
        <source>, вне графика</source>
        <translation>, off the chart</translation>
    </message>
    <message>
        <source>, единственная точка линии</source>
        <translation>, the line&apos;s only point</translation>
    </message>
    <message>
        <source>, начало замкнутой линии</source>
        <translation>, start of the closed line</translation>
    </message>
    <message>
        <source>, начало линии</source>
        <translation>, start of the line</translation>
    </message>
    <message>
        <source>, конец замкнутой линии</source>
        <translation>, end of the closed line</translation>
    </message>
    <message>
        <source>, конец линии</source>
        <translation>, end of the line</translation>
    </message>
    <message>
        <source>%1: уже в начале линии</source>
        <translation>%1: already at the start of the line</translation>
    </message>
    <message>
        <source>%1: уже в конце линии</source>
        <translation>%1: already at the end of the line</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>нужен графический сеанс (X11 или Wayland), а экран недоступен</source>
        <translation>a graphical session (X11 or Wayland) is needed, and no display can be reached</translation>
    </message>
</context>
<context>
    <name>common::ChartPicture</name>
    <message>
        <source>Рисунок не сохранён</source>
        <translation>Picture not saved</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл «%1»: %2.</source>
        <translation>Could not save the picture to the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>common::PictureFile</name>
    <message>
        <source>это символьная ссылка, замкнутая в кольцо</source>
        <translation>it is a symbolic link that loops back on itself</translation>
    </message>
    <message>
        <source>это символьная ссылка, которая никуда не ведёт</source>
        <translation>it is a symbolic link that leads nowhere</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это не обычный файл, а канал (FIFO); рисунок заменяет только обычный файл</source>
        <translation>it is not a regular file but a pipe (FIFO); a picture replaces only a regular file</translation>
    </message>
    <message>
        <source>это не обычный файл, а устройство; рисунок заменяет только обычный файл</source>
        <translation>it is not a regular file but a device; a picture replaces only a regular file</translation>
    </message>
    <message>
        <source>это не обычный файл; рисунок заменяет только обычный файл</source>
        <translation>it is not a regular file; a picture replaces only a regular file</translation>
    </message>
    <message>
        <source>папки «%1» нет</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>«%1» — не папка</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>имя файла слишком длинное</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>папка «%1» лежит на носителе, доступном только для чтения</source>
        <translation>the folder “%1” is on a read-only medium</translation>
    </message>
    <message>
        <source>нет права записи в папку «%1»</source>
        <translation>there is no permission to write to the folder “%1”</translation>
    </message>
    <message>
        <source>файл защищён от записи или принадлежит другому пользователю</source>
        <translation>the file is write-protected or belongs to another user</translation>
    </message>
    <message>
        <source>нет права записи в папку «%1» или в этот файл</source>
        <translation>there is no permission to write to the folder “%1” or to this file</translation>
    </message>
    <message>
        <source>файл не удалось записать до конца; может быть, диск заполнен</source>
        <translation>the file could not be written in full; the disk may be full</translation>
    </message>
    <message>
        <source>прежний файл не удалось заменить: папка не даёт заменять чужие файлы</source>
        <translation>the old file could not be replaced: the folder does not allow replacing other users’ files</translation>
    </message>
    <message>
        <source>файл не удалось записать (%1)</source>
        <translation>the file could not be written (%1)</translation>
    </message>
</context>
<context>
    <name>common::PictureMenu</name>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Копировать для печати (чёрно-белый)</source>
        <translation>Copy for printing (black and white)</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
</context>
<context>
    <name>common::PictureSaveDialog</name>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок PNG, вдвое больше точек (*.png)</source>
        <translation>PNG picture, twice the pixels (*.png)</translation>
    </message>
    <message>
        <source>Векторный рисунок SVG (*.svg)</source>
        <translation>SVG vector picture (*.svg)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Прозрачный фон (PNG и SVG)</source>
        <translation>Transparent background (PNG and SVG)</translation>
    </message>
    <message>
        <source>Для печати: чёрным по белому, линии разного вида</source>
        <translation>For printing: black on white, each line drawn differently</translation>
    </message>
    <message>
        <source>С полями ввода поверх графика</source>
        <translation>With the input fields over the chart</translation>
    </message>
    <message>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>common::SpinEdit</name>
    <message>
        <source>Увеличить</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>common::TitleWindow</name>
    <message>
        <source> команда mathviews</source>
        <translation> the mathviews team</translation>
    </message>
</context>
</TS>
