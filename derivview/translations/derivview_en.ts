<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Hint</name>
    <message>
        <source>Меняются значения функции</source>
        <translation>The values of the function change</translation>
    </message>
    <message>
        <source>Меняются значения первой производной</source>
        <translation>The values of the first derivative change</translation>
    </message>
    <message>
        <source>Меняются значения второй производной</source>
        <translation>The values of the second derivative change</translation>
    </message>
    <message>
        <source>Меняются значения третьей производной</source>
        <translation>The values of the third derivative change</translation>
    </message>
</context>
<context>
    <name>PlotBuilder</name>
    <message>
        <source>обе вертикали вне графика</source>
        <translation>both verticals are off the chart</translation>
    </message>
    <message>
        <source>левая вертикаль вне графика, видна только правая</source>
        <translation>the left vertical is off the chart, only the right one is visible</translation>
    </message>
    <message>
        <source>правая вертикаль вне графика, видна только левая</source>
        <translation>the right vertical is off the chart, only the left one is visible</translation>
    </message>
    <message>
        <source>вертикали равны</source>
        <translation>the verticals are equal</translation>
    </message>
    <message>
        <source>левая вертикаль длиннее правой</source>
        <translation>the left vertical is longer than the right one</translation>
    </message>
    <message>
        <source>правая вертикаль длиннее левой</source>
        <translation>the right vertical is longer than the left one</translation>
    </message>
    <message>
        <source>, обе выходят за край графика</source>
        <translation>, both run past the edge of the chart</translation>
    </message>
    <message>
        <source>, левая выходит за край графика</source>
        <translation>, the left one runs past the edge of the chart</translation>
    </message>
    <message>
        <source>, правая выходит за край графика</source>
        <translation>, the right one runs past the edge of the chart</translation>
    </message>
    <message>
        <source>Функция</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Касательная</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Левая вертикаль</source>
        <translation>Left vertical</translation>
    </message>
    <message>
        <source>Правая вертикаль</source>
        <translation>Right vertical</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Геометрический смысл производных</source>
        <translation>The geometric meaning of derivatives</translation>
    </message>
    <message>
        <source>Геометрический смысл производных: кубический многочлен, касательная в точке x = 0 и три производные.</source>
        <translation>The geometric meaning of derivatives: a cubic polynomial, its tangent at x = 0 and three derivatives.</translation>
    </message>
</context>
<context>
    <name>derivview::DerivTitle</name>
    <message>
        <source>наглядно</source>
        <translation>at a glance</translation>
    </message>
    <message>
        <source>смысл производных</source>
        <translation>what derivatives mean</translation>
    </message>
    <message>
        <source>Tangentia наглядно: смысл производных</source>
        <translation>Tangentia at a glance: what derivatives mean</translation>
    </message>
    <message>
        <source>Титульное окно; закрывается кнопкой OK или само через 15 секунд.</source>
        <translation>Title window; it closes with the OK button or by itself after 15 seconds.</translation>
    </message>
    <message>
        <source>Закрыть титульное окно</source>
        <translation>Close the title window</translation>
    </message>
</context>
<context>
    <name>derivview::DerivWindow</name>
    <message>
        <source>Красная кривая — кубический многочлен, рядом — касательная к нему в точке x = 0, синяя точка — точка касания; две синие вертикали при x = −30 и x = 30 соединяют кривую и касательную.</source>
        <translation>The red curve is a cubic polynomial, beside it is its tangent at the point x = 0, the blue point is the point of tangency; two blue verticals at x = −30 and x = 30 join the curve and the tangent.</translation>
    </message>
    <message>
        <source>Функция  Y</source>
        <translation>Function  Y</translation>
    </message>
    <message>
        <source>1-я производная Y&apos;</source>
        <translation>1st derivative Y&apos;</translation>
    </message>
    <message>
        <source>2-я производная Y&apos;&apos;</source>
        <translation>2nd derivative Y&apos;&apos;</translation>
    </message>
    <message>
        <source>3-я производная Y&apos;&apos;&apos;</source>
        <translation>3rd derivative Y&apos;&apos;&apos;</translation>
    </message>
    <message>
        <source>Геометрический смысл производных</source>
        <translation>The geometric meaning of derivatives</translation>
    </message>
    <message>
        <source>Стрелки вверх и вниз меняют коэффициент в поле на один шаг, Page Up и Page Down — на десять шагов. На графике клавиша контекстного меню открывает меню рисунка, Ctrl+C копирует рисунок.</source>
        <translation>The Up and Down arrows change the coefficient in the field by one step, Page Up and Page Down by ten steps. On the chart the context menu key opens the picture menu, Ctrl+C copies the picture.</translation>
    </message>
    <message>
        <source>Коэффициент a%1: %2</source>
        <translation>Coefficient a%1: %2</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Замечания</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Указание</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>  &lt;br&gt;ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ</source>
        <translation>  &lt;br&gt;THE GEOMETRIC MEANING OF HIGHER DERIVATIVES</translation>
    </message>
    <message>
        <source>Функция</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Касат</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Левая Верт </source>
        <translation>Left Vert </translation>
    </message>
    <message>
        <source>Правая Верт</source>
        <translation>Right Vert</translation>
    </message>
    <message>
        <source>Точка касания</source>
        <translation>Tangent point</translation>
    </message>
    <message>
        <source>     Замечания.<byte value="xd"/>
     Значения функции и производных вычислены для точки касания. <byte value="xd"/>
     Если значение первой производной равно нулю, касательная горизонтальна. <byte value="xd"/>
     Если значение второй производной равно нулю, перегиб кривой находится в точке касания. <byte value="xd"/>
     В примере использован полином третьего порядка, поэтому значение  третьей производной постоянно для всех точек графика. <byte value="xd"/>
 Две вертикали, симметричные относительно точки касания, указывают знак третьей производной.  Если они равны, y&quot;&apos;=0. <byte value="xd"/>
Если правая длиннее (короче), y&quot;&apos;&gt;0 ( &lt;0). </source>
        <translation>     Remarks.<byte value="xd"/>
     The values of the function and its derivatives are computed at the point of tangency. <byte value="xd"/>
     If the first derivative is zero, the tangent is horizontal. <byte value="xd"/>
     If the second derivative is zero, the curve has a point of inflection at the point of tangency. <byte value="xd"/>
     The example uses a polynomial of degree three, so the third derivative is the same at every point of the graph. <byte value="xd"/>
 Two verticals, symmetric about the point of tangency, show the sign of the third derivative.  If they are equal, y&quot;&apos;=0. <byte value="xd"/>
If the right one is longer (shorter), y&quot;&apos;&gt;0 ( &lt;0). </translation>
    </message>
    <message>
        <source>     Значения функции и ее трех производных</source>
        <translation>     Values of the function and its three derivatives</translation>
    </message>
    <message>
        <source>Меняйте значения параметров (кнопками вверх-вниз) и следите, как меняется при этом вид кривой и касательной к ней.</source>
        <translation>Change the parameters (with the up and down buttons) and watch how the curve and its tangent change.</translation>
    </message>
    <message>
        <source> Сейчас наклон касательной %1, %2.</source>
        <translation> Now the slope of the tangent is %1, %2.</translation>
    </message>
</context>
</TS>
